/*
 * Drives the font settings dialog against a platform object that supplies the font list and counts
 * list reads and beeps, and against a SettingsRecord that the dialog reads on opening and writes
 * back on its return button or Enter, while Cancel, Escape and the close box leave it as it was.
 * init gives each test a fresh record, an unsorted font list with zeroed counters, and an owner
 * widget whose child the dialog is, so cleanup's reset of the owner destroys the dialog too.
 * open() calls Form_Load before show, so the controls are filled from the record before the window
 * appears. runModal queues the test body on a zero-delay timer so that it runs inside showModal's
 * own event loop and its clicks decide the result. Controls are found by object name, and a
 * missing name aborts the whole run.
 */
#include "fontset/fomFontSet.h"
#include "settings/SettingsRecord.h"
#include "support/FakePlatform.h"
#include "support/settingsFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Both names use full-width letters and an ASCII space; fontNameIsMatchedExactly shows that an
// ideographic space in its place does not match.
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString Gothic = QStringLiteral("ＭＳ ゴシック");

// Builds the array-style object names of the five preset rows, e.g. cmdFSave(2) or lblFInf(4).
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

class tst_fomFontSet : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionsAndLists_data();
    void captionsAndLists();
    void windowFrameAndButtonRoles();
    void openingShowsTheRecordAndChangesNothing();

    void openingSelectsSizes_data();
    void openingSelectsSizes();
    void fontNameIsMatchedExactly_data();
    void fontNameIsMatchedExactly();
    void aFaceIsFoundByItsJapaneseName();
    void choosingEntriesPreviewsAndIsWritten();
    void foundryTwinsAreListedOnce();

    void typedFontSizeIsJudgedOnEveryKeystroke_data();
    void typedFontSizeIsJudgedOnEveryKeystroke();
    void typedStatusSizeIsJudgedWithoutPreview();

    void presetCaptionsAndSwitch();
    void longPresetCaptionIsCutAtItsEnd();
    void storeThenCancelLeavesTheRecord();
    void storeThenReturnWritesTheSlot();
    void clearEmptiesTheFiveRowsOnly();
    void loadSelectsFontAndSizesAndPreviews();

    void fontListIsReadOnceWhileTheCountStays();
    void fontListIsReadAgainWhenTheCountChanges();

    void modalOpeningIsCentredAndCancelledByEscape();
    void enterInTheSizeBoxReturnsWithTheTypedSize();
    void closeBoxWritesNothing();
    void eachOpeningStartsFromTheRecord();

private:
    // Aborts the whole run with qFatal when the name is absent, so callers may dereference the
    // result without a null check.
    template <typename T>
    T* control(const QString& name) const
    {
        T* found = m_dialog->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QComboBox* box(const char* name) const { return control<QComboBox>(QLatin1String(name)); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QLabel* preview() const { return control<QLabel>(QStringLiteral("lblPreView")); }
    QString presetCaption(int row) const
    {
        return control<QLabel>(indexed("lblFInf", row))->text();
    }

    void open();
    // Gives the control the keyboard focus in the active dialog, as a user's
    // typing has it.
    void focus(QWidget* target);
    void click(const QString& buttonName);
    void typeInto(QComboBox* box, const QString& keys);
    // Runs the dialog modally; `whileOpen` runs once it is up.
    int runModal(const std::function<void()>& whileOpen);

    // The record the dialog reads and writes; tests copy it before opening and compare afterwards
    // to prove nothing was written.
    SettingsRecord m_settings;
    FakePlatform m_platform;
    // Parent of the dialog and the frame it is centred on; resetting it deletes the dialog as
    // well.
    std::unique_ptr<QWidget> m_owner;
    // Not owning: the owner widget deletes the dialog.
    fomFontSet* m_dialog = nullptr;
};

// Runs before every test; the font list is given unsorted so the dialog's sorting can be checked,
// and both counters start at zero.
void tst_fomFontSet::init()
{
    m_settings = defaultSettings();
    m_platform.fonts = {QStringLiteral("IPAMincho"), Mincho, QStringLiteral("Arial"), Gothic,
                        QStringLiteral("DejaVu Sans")};
    m_platform.fontListReads = 0;
    m_platform.beeps = 0;
    m_owner = std::make_unique<QWidget>();
    m_owner->setGeometry(40, 40, 720, 520);
    m_dialog = new fomFontSet(m_platform, m_settings, m_owner.get());
}

// Deleting the owner deletes the dialog, its child; clearing the raw pointer keeps the next test
// from reaching the old one.
void tst_fomFontSet::cleanup()
{
    m_owner.reset();
    m_dialog = nullptr;
}

// Form_Load fills the controls from the record before the window appears; waiting for exposure
// lets later focus and key events reach a mapped window.
void tst_fomFontSet::open()
{
    m_dialog->Form_Load();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

// Fails the test if the dialog never becomes active or the focus does not land on the target.
void tst_fomFontSet::focus(QWidget* target)
{
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    target->setFocus();
    QVERIFY(target->hasFocus());
}

void tst_fomFontSet::click(const QString& buttonName)
{
    QTest::mouseClick(button(buttonName), Qt::LeftButton);
}

// Selecting all first makes the first key replace the box's text: typing "36" over "120" gives 36,
// not 12036.
void tst_fomFontSet::typeInto(QComboBox* sizeBox, const QString& keys)
{
    focus(sizeBox);
    sizeBox->lineEdit()->selectAll();
    QTest::keyClicks(sizeBox, keys);
}

// The zero-delay timer fires only after showModal is running its event loop, so whileOpen finds
// the dialog up and modal, and the keys and clicks it sends decide the returned code.
int tst_fomFontSet::runModal(const std::function<void()>& whileOpen)
{
    QTimer::singleShot(0, this, whileOpen);
    return m_dialog->showModal();
}

// One row per captioned control, the five store and load button pairs included; each pair shares a
// CTRL+1 to CTRL+5 caption.
void tst_fomFontSet::captionsAndLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // QTest::newRow takes a C string as the row tag, so each row is tagged with its object name.
    const auto row = [](const QString& name, const QString& caption) {
        QTest::newRow(qPrintable(name)) << name << caption;
    };
    row(QStringLiteral("Frame1"), QStringLiteral("文字の設定"));
    row(QStringLiteral("Label2"), QStringLiteral("フォント名："));
    row(QStringLiteral("Label1"), QStringLiteral("フォントサイズ："));
    row(QStringLiteral("lblPreView"), QStringLiteral("漢字"));
    row(QStringLiteral("Label3"), QStringLiteral("文字コードサイズ："));
    row(QStringLiteral("Frame2"), QStringLiteral("ショートカットの設定"));
    row(QStringLiteral("chkShortCutFlg"), QStringLiteral("機能を有効にする"));
    row(QStringLiteral("Label4"), QStringLiteral("記憶する"));
    row(QStringLiteral("Label5"), QStringLiteral("読み出す"));
    for (int i = 0; i < 5; ++i) {
        row(indexed("cmdFSave", i), QStringLiteral("CTRL+%1").arg(i + 1));
        row(indexed("cmdFLoad", i), QStringLiteral("CTRL+%1").arg(i + 1));
    }
    row(QStringLiteral("cmdFClear"), QStringLiteral("すべてクリアする"));
    row(QStringLiteral("cmdExit"), QStringLiteral("戻る"));
    row(QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ"));
}

void tst_fomFontSet::captionsAndLists()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    QObject* found = m_dialog->findChild<QObject*>(name);
    QVERIFY2(found, qPrintable(name));
    // A found object of none of these three kinds leaves `shown` empty, and the compare against
    // its caption fails.
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(found))
        shown = label->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(found))
        shown = frame->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(found))
        shown = button->text();
    QCOMPARE(shown, caption);
}

// Fixed size (minimum equals maximum), no minimise or maximise button but a close box; cmdExit is
// the default button that Enter presses.
void tst_fomFontSet::windowFrameAndButtonRoles()
{
    QCOMPARE(m_dialog->objectName(), QStringLiteral("fomFontSet"));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("表示フォントの設定"));
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
    QCOMPARE(m_dialog->parentWidget(), m_owner.get());

    QVERIFY(button(QStringLiteral("cmdExit"))->isDefault());
    // The name list cannot be typed into, so only listed faces can be picked by hand; both size
    // boxes accept typed values.
    QVERIFY(!box("cboFontName")->isEditable());
    QVERIFY(box("cboFontSize")->isEditable());
    QVERIFY(box("cboStFontSize")->isEditable());

    const auto items = [](const QComboBox* sizes) {
        QStringList texts;
        for (int i = 0; i < sizes->count(); ++i)
            texts << sizes->itemText(i);
        return texts.join(QLatin1Char(' '));
    };
    // The two fixed size lists; later tests rely on their indexes, e.g. 48 at 2 and 240 at 12 in
    // the first, 10 at 2 and 12 at 3 in the second.
    QCOMPARE(items(box("cboFontSize")),
             QStringLiteral("14 24 48 60 72 84 96 108 120 132 156 180 240 360 480"));
    QCOMPARE(items(box("cboStFontSize")), QStringLiteral("8 9 10 12 14 16 18"));

    open();
    // The font list is sorted, whatever the platform's order.
    QCOMPARE(items(box("cboFontName")),
             QStringLiteral("Arial DejaVu Sans IPAMincho ＭＳ ゴシック ＭＳ 明朝"));
}

// Opening fills the checkbox and preview from the record even for a face that is not installed,
// and Return with no change writes the same values back without a beep.
void tst_fomFontSet::openingShowsTheRecordAndChangesNothing()
{
    m_settings.FontName = QStringLiteral("Not Installed");
    m_settings.FontSize = 30;
    m_settings.StFontSize = 11;
    m_settings.ShortCutFlg = true;
    m_settings.FontName_F[0] = Gothic;
    m_settings.FontSize_F[0] = 24;
    m_settings.FontName_F[5] = QStringLiteral("Slot Five");
    m_settings.FontSize_F[5] = 60;
    m_settings.StFontSize_F[5] = 9;
    const SettingsRecord before = m_settings;

    open();
    QVERIFY(control<QCheckBox>(QStringLiteral("chkShortCutFlg"))->isChecked());
    QCOMPARE(preview()->font().family(), QStringLiteral("Not Installed"));
    QCOMPARE(preview()->font().pointSize(), 30);
    QCOMPARE(preview()->text(), QStringLiteral("漢字"));
    click(QStringLiteral("cmdExit"));

    // Filling the controls did not touch the working copies.
    QCOMPARE(m_platform.beeps, 0);
    // Compares the whole record, so preset slots 0 and 5 and the flag make the round trip
    // unchanged too.
    QVERIFY(m_settings == before);
    QVERIFY(!m_dialog->isVisible());
}

// A size that is in the list selects its entry; one outside leaves index -1 while the edit text
// still shows the number, e.g. 30 in the first list or 11 in the second.
void tst_fomFontSet::openingSelectsSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("statusSize");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<int>("statusIndex");

    QTest::newRow("30 is not listed, 10 is") << 30 << 10 << -1 << 2;
    QTest::newRow("48 is listed, 11 is not") << 48 << 11 << 2 << -1;
    QTest::newRow("first and last entries") << 14 << 18 << 0 << 6;
    QTest::newRow("beyond the lists") << 1000 << 1 << -1 << -1;
}

void tst_fomFontSet::openingSelectsSizes()
{
    QFETCH(int, size);
    QFETCH(int, statusSize);
    QFETCH(int, sizeIndex);
    QFETCH(int, statusIndex);

    m_settings.FontSize = static_cast<std::int16_t>(size);
    m_settings.StFontSize = static_cast<std::int16_t>(statusSize);
    open();
    QCOMPARE(box("cboFontSize")->currentIndex(), sizeIndex);
    QCOMPARE(box("cboFontSize")->currentText(), QString::number(size));
    QCOMPARE(box("cboStFontSize")->currentIndex(), statusIndex);
    QCOMPARE(box("cboStFontSize")->currentText(), QString::number(statusSize));
}

// Matching is exact: letter case and the kind of space both count, and an unmatched or empty name
// leaves no selection.
void tst_fomFontSet::fontNameIsMatchedExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selected");

    QTest::newRow("installed") << QStringLiteral("IPAMincho") << true;
    QTest::newRow("installed, full-width") << Mincho << true;
    QTest::newRow("other case") << QStringLiteral("ipamincho") << false;
    QTest::newRow("ideographic space") << QStringLiteral("ＭＳ　明朝") << false;
    QTest::newRow("not installed") << QStringLiteral("Nowhere Sans") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_fomFontSet::fontNameIsMatchedExactly()
{
    QFETCH(QString, name);
    QFETCH(bool, selected);

    m_settings.FontName = name;
    open();
    QComboBox* names = box("cboFontName");
    QCOMPARE(names->currentIndex() >= 0, selected);
    // With no entry selected the box's text is empty; the name shows only as placeholder text.
    QCOMPARE(names->currentText(), selected ? name : QString());
    // A name that is not installed still shows, with nothing selected.
    if (!selected)
        QCOMPARE(names->placeholderText(), name);

    click(QStringLiteral("cmdExit"));
    // Return writes the record's name back unchanged even though nothing in the list was selected.
    QCOMPARE(m_settings.FontName, name);
}

// The list names the faces as the system does in Japanese; a record that
// names a face by its other name selects it all the same, and keeps its
// name unless another face is chosen.
void tst_fomFontSet::aFaceIsFoundByItsJapaneseName()
{
    // The list holds only the Japanese names, so the record's other name must be matched through
    // the face itself.
    m_platform.fonts = {QStringLiteral("IPA明朝"), QStringLiteral("IPAゴシック"),
                        QStringLiteral("DejaVu Sans")};
    m_settings.FontName = QStringLiteral("IPAMincho");
    open();
    QCOMPARE(box("cboFontName")->currentText(), QStringLiteral("IPA明朝"));

    click(QStringLiteral("cmdExit"));
    QCOMPARE(m_settings.FontName, QStringLiteral("IPAMincho"));
}

void tst_fomFontSet::choosingEntriesPreviewsAndIsWritten()
{
    m_settings.FontName = QStringLiteral("Nowhere Sans");
    m_settings.FontSize = 30;
    m_settings.StFontSize = 11;
    open();

    // Typing letters in the name list picks the entry they begin.
    QTest::keyClicks(box("cboFontName"), QStringLiteral("Ar"));
    QCOMPARE(box("cboFontName")->currentText(), QStringLiteral("Arial"));
    QCOMPARE(preview()->font().family(), QStringLiteral("Arial"));

    // From "30" (no entry selected) the arrow key chooses the first entry.
    QTest::keyClick(box("cboFontSize"), Qt::Key_Down);
    QCOMPARE(box("cboFontSize")->currentText(), QStringLiteral("14"));
    QCOMPARE(preview()->font().pointSize(), 14);
    QTest::keyClick(box("cboFontSize"), Qt::Key_Down);
    QCOMPARE(preview()->font().pointSize(), 24);

    // The status size changes without touching the preview, which keeps the main size 24.
    QTest::keyClick(box("cboStFontSize"), Qt::Key_Down);
    QCOMPARE(box("cboStFontSize")->currentText(), QStringLiteral("8"));
    QCOMPARE(preview()->font().pointSize(), 24);

    // Return writes all three picked values; no beep, as each came from a list.
    click(QStringLiteral("cmdExit"));
    QCOMPARE(m_settings.FontName, QStringLiteral("Arial"));
    QCOMPARE(m_settings.FontSize, 24);
    QCOMPARE(m_settings.StFontSize, 8);
    QCOMPARE(m_platform.beeps, 0);
}

// `previews` is the preview size after each key; a refused key keeps the last accepted size and
// beeps once. The range is 1 to 1000: "1001" previews 1, 10 and 100, then stays at 100 on its
// fourth key with one beep, and "-5" beeps on both keys.
void tst_fomFontSet::typedFontSizeIsJudgedOnEveryKeystroke_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("previews"); // the preview's size after each key
    QTest::addColumn<int>("beeps");

    // The box starts at "120", all of it selected, so the first key replaces it.
    QTest::newRow("24 previews 2, then 24") << QStringLiteral("24") << QList<int>{2, 24} << 0;
    QTest::newRow("1 is the least") << QStringLiteral("1") << QList<int>{1} << 0;
    QTest::newRow("1000 is the most")
        << QStringLiteral("1000") << QList<int>{1, 10, 100, 1000} << 0;
    QTest::newRow("0") << QStringLiteral("0") << QList<int>{120} << 1;
    QTest::newRow("1001") << QStringLiteral("1001") << QList<int>{1, 10, 100, 100} << 1;
    QTest::newRow("letters") << QStringLiteral("ab") << QList<int>{120, 120} << 2;
    QTest::newRow("digits then a letter") << QStringLiteral("3x") << QList<int>{3, 3} << 1;
    QTest::newRow("cleared") << QStringLiteral("\b") << QList<int>{120} << 1;
    QTest::newRow("minus") << QStringLiteral("-5") << QList<int>{120, 120} << 2;
}

void tst_fomFontSet::typedFontSizeIsJudgedOnEveryKeystroke()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, previews);
    QFETCH(int, beeps);

    open();
    QComboBox* sizes = box("cboFontSize");
    focus(sizes);
    sizes->lineEdit()->selectAll();
    QString typed;
    // Keys go in one at a time so the preview can be checked after each.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QTest::keyClicks(sizes, keys.mid(i, 1));
        QCOMPARE(preview()->font().pointSize(), previews.at(i));
    }
    QCOMPARE(m_platform.beeps, beeps);
    // The text stays as typed, refused or not.
    QCOMPARE(sizes->currentText(), keys == QStringLiteral("\b") ? QString() : keys);

    // "戻る" stores the last size that was accepted.
    click(QStringLiteral("cmdExit"));
    // The last entry of `previews` is the last accepted size, which Return writes whatever text
    // the box finally holds.
    QCOMPARE(m_settings.FontSize, previews.constLast());
}

// The status size is judged by the same rule, a typed 0 beeping, but never moves the preview; the
// refused 0 leaves 11 as the size written, and the main size stays at the record's 120.
void tst_fomFontSet::typedStatusSizeIsJudgedWithoutPreview()
{
    open();
    QComboBox* statusSizes = box("cboStFontSize");
    typeInto(statusSizes, QStringLiteral("11"));
    QCOMPARE(m_platform.beeps, 0);
    typeInto(statusSizes, QStringLiteral("0"));
    QCOMPARE(m_platform.beeps, 1);
    QCOMPARE(statusSizes->currentText(), QStringLiteral("0"));
    QCOMPARE(preview()->font().pointSize(), 120);

    click(QStringLiteral("cmdExit"));
    QCOMPARE(m_settings.StFontSize, 11);
    QCOMPARE(m_settings.FontSize, 120);
}

// Faces whose names differ only in a bracketed suffix after the family name are listed once under
// the plain family name, and the record's plain name selects that entry.
void tst_fomFontSet::foundryTwinsAreListedOnce()
{
    m_platform.fonts = {QStringLiteral("C059 [UKWN]"), QStringLiteral("C059 [urw]"),
                        QStringLiteral("Nimbus Sans [URW ]"), QStringLiteral("Nimbus Sans [urw]"),
                        Mincho};
    m_settings.FontName = QStringLiteral("C059");
    open();
    QComboBox* names = box("cboFontName");
    QStringList listed;
    for (int i = 0; i < names->count(); ++i)
        listed << names->itemText(i);
    QCOMPARE(listed, (QStringList{QStringLiteral("C059"), QStringLiteral("Nimbus Sans"), Mincho}));
    QCOMPARE(names->currentText(), QStringLiteral("C059"));

    // What the user picks is the family's plain name, which is what the
    // status strip's font label then shows.
    names->activated(names->findText(QStringLiteral("Nimbus Sans")));
    click(QStringLiteral("cmdExit"));
    QCOMPARE(m_settings.FontName, QStringLiteral("Nimbus Sans"));
}

// A caption wider than its row is cut at the end with an ellipsis (U+2026), the full text goes to
// the tooltip, and the label stays within the span of its row's store and load buttons.
void tst_fomFontSet::longPresetCaptionIsCutAtItsEnd()
{
    const QString longName = QStringLiteral("とても長い名前のフォント Extra Condensed Bold");
    m_settings.FontName_F[2] = longName;
    m_settings.FontSize_F[2] = 120;
    m_settings.FontName_F[3] = QStringLiteral("Arial");
    m_settings.FontSize_F[3] = 24;
    open();

    auto* caption = control<QLabel>(indexed("lblFInf", 2));
    const QString full = longName + QStringLiteral("(120)");
    const QString shown = caption->text();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    // chopped(1) drops the ellipsis, so what is shown must be a prefix of the full caption.
    QVERIFY(full.startsWith(shown.chopped(1)));
    QCOMPARE(caption->toolTip(), full);
    // The whole caption lies within the row, from the store button's left
    // edge to the load button's right edge.
    const QRect row = button(indexed("cmdFSave", 2))
                          ->geometry()
                          .united(button(indexed("cmdFLoad", 2))->geometry());
    QVERIFY(caption->geometry().left() >= row.left());
    QVERIFY(caption->geometry().right() <= row.right());
    // The elided text itself fits the label, not just the label its row.
    QVERIFY(caption->sizeHint().width() <= caption->width());

    // A caption that fits is shown whole, without a tooltip.
    QCOMPARE(presetCaption(3), QStringLiteral("Arial(24)"));
    QCOMPARE(control<QLabel>(indexed("lblFInf", 3))->toolTip(), QString());
}

// A caption reads name(size) for a slot with a name, and a slot with only sizes counts as empty.
// Store buttons and Clear follow the checkbox; a load button needs the checkbox and a caption.
void tst_fomFontSet::presetCaptionsAndSwitch()
{
    m_settings.FontName_F[1] = Mincho;
    m_settings.FontSize_F[1] = 24;
    m_settings.StFontSize_F[1] = 12;
    m_settings.FontName_F[3] = QStringLiteral("Arial");
    m_settings.FontSize_F[3] = 480;
    m_settings.FontSize_F[4] = 60; // sizes without a name: an empty slot
    open();

    const QStringList captions = {QString(), QStringLiteral("ＭＳ 明朝(24)"), QString(),
                                  QStringLiteral("Arial(480)"), QString()};
    const auto expectRows = [&](bool on) {
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(presetCaption(row), captions.at(row));
            QCOMPARE(button(indexed("cmdFSave", row))->isEnabled(), on);
            QCOMPARE(button(indexed("cmdFLoad", row))->isEnabled(),
                     on && !captions.at(row).isEmpty());
        }
        QCOMPARE(button(QStringLiteral("cmdFClear"))->isEnabled(), on);
    };

    // Off: every button is disabled, the captions still show.
    expectRows(false);
    // The flag is off after opening, as the first check shows, so this click turns it on.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("chkShortCutFlg")), Qt::LeftButton);
    expectRows(true);
    // A disabled button does nothing when clicked.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("chkShortCutFlg")), Qt::LeftButton);
    // Clicked while the flag is off again: row 0 stays empty, so the store did not run.
    click(indexed("cmdFSave", 0));
    QCOMPARE(presetCaption(0), QString());

    // A third click turns the flag on again, and Return writes it into the record.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("chkShortCutFlg")), Qt::LeftButton);
    click(QStringLiteral("cmdExit"));
    QVERIFY(m_settings.ShortCutFlg);
}

// Store changes only the dialog's working copy: the caption and load button update at once, but
// Cancel drops them, and the record equals the copy taken before opening.
void tst_fomFontSet::storeThenCancelLeavesTheRecord()
{
    m_settings.ShortCutFlg = true;
    m_settings.FontName = Gothic;
    const SettingsRecord before = m_settings;
    open();

    typeInto(box("cboFontSize"), QStringLiteral("36"));
    click(indexed("cmdFSave", 2));
    // The caption uses the typed size 36, a value that is not in the list.
    QCOMPARE(presetCaption(2), QStringLiteral("ＭＳ ゴシック(36)"));
    QVERIFY(button(indexed("cmdFLoad", 2))->isEnabled());
    click(QStringLiteral("cmdCancel"));

    QVERIFY(m_settings == before);
    QVERIFY(!m_dialog->isVisible());
}

// Store takes the current name, size and status size into the slot, Return writes it, and slot 1
// stays empty.
void tst_fomFontSet::storeThenReturnWritesTheSlot()
{
    m_settings.ShortCutFlg = true;
    m_settings.FontName = Gothic;
    m_settings.FontSize = 48;
    m_settings.StFontSize = 12;
    open();

    click(indexed("cmdFSave", 2));
    click(QStringLiteral("cmdExit"));

    QCOMPARE(m_settings.FontName_F[2], Gothic);
    QCOMPARE(m_settings.FontSize_F[2], 48);
    QCOMPARE(m_settings.StFontSize_F[2], 12);
    QCOMPARE(m_settings.FontName_F[1], QString());
}

// The record holds preset slots beyond the five rows; Clear empties slots 0 to 4, and slot 5 keeps
// its name and sizes through Return.
void tst_fomFontSet::clearEmptiesTheFiveRowsOnly()
{
    m_settings.ShortCutFlg = true;
    for (int slot = 0; slot < SettingsRecord::PresetSlots; ++slot) {
        m_settings.FontName_F[slot] = QStringLiteral("Face %1").arg(slot);
        m_settings.FontSize_F[slot] = static_cast<std::int16_t>(20 + slot);
        m_settings.StFontSize_F[slot] = static_cast<std::int16_t>(8 + slot);
    }
    open();
    QCOMPARE(presetCaption(4), QStringLiteral("Face 4(24)"));

    // With the flag on, the store buttons stay enabled while every load button is disabled, as the
    // rows now have no caption.
    click(QStringLiteral("cmdFClear"));
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(presetCaption(row), QString());
        QVERIFY(!button(indexed("cmdFLoad", row))->isEnabled());
        QVERIFY(button(indexed("cmdFSave", row))->isEnabled());
    }
    click(QStringLiteral("cmdExit"));

    for (int slot = 0; slot < 5; ++slot) {
        QCOMPARE(m_settings.FontName_F[slot], QString());
        QCOMPARE(m_settings.FontSize_F[slot], 0);
        QCOMPARE(m_settings.StFontSize_F[slot], 0);
    }
    QCOMPARE(m_settings.FontName_F[5], QStringLiteral("Face 5"));
    QCOMPARE(m_settings.FontSize_F[5], 25);
    QCOMPARE(m_settings.StFontSize_F[5], 13);
}

// Load sets all three boxes and the preview from the slot; a size outside a list shows as text
// with index -1, e.g. 30 and 7, and none of the loaded values beeps.
void tst_fomFontSet::loadSelectsFontAndSizesAndPreviews()
{
    m_settings.ShortCutFlg = true;
    m_settings.FontName_F[1] = QStringLiteral("IPAMincho");
    m_settings.FontSize_F[1] = 30;
    m_settings.StFontSize_F[1] = 12;
    m_settings.FontName_F[3] = Gothic;
    m_settings.FontSize_F[3] = 240;
    m_settings.StFontSize_F[3] = 7;
    open();

    click(indexed("cmdFLoad", 1));
    QCOMPARE(box("cboFontName")->currentText(), QStringLiteral("IPAMincho"));
    QCOMPARE(box("cboFontSize")->currentIndex(), -1);
    QCOMPARE(box("cboFontSize")->currentText(), QStringLiteral("30"));
    QCOMPARE(box("cboStFontSize")->currentText(), QStringLiteral("12"));
    QCOMPARE(box("cboStFontSize")->currentIndex(), 3);
    QCOMPARE(preview()->font().family(), QStringLiteral("IPAMincho"));
    QCOMPARE(preview()->font().pointSize(), 30);

    click(indexed("cmdFLoad", 3));
    QCOMPARE(box("cboFontName")->currentText(), Gothic);
    QCOMPARE(box("cboFontSize")->currentText(), QStringLiteral("240"));
    QCOMPARE(box("cboFontSize")->currentIndex(), 12);
    QCOMPARE(box("cboStFontSize")->currentText(), QStringLiteral("7"));
    QCOMPARE(box("cboStFontSize")->currentIndex(), -1);
    QCOMPARE(preview()->font().pointSize(), 240);

    QCOMPARE(m_platform.beeps, 0);
    click(QStringLiteral("cmdExit"));
    QCOMPARE(m_settings.FontName, Gothic);
    QCOMPARE(m_settings.FontSize, 240);
    QCOMPARE(m_settings.StFontSize, 7);
}

// The dialog keeps the font list between openings and reads it again only when the platform's
// count differs, so swapping one face for another leaves the old names listed.
void tst_fomFontSet::fontListIsReadOnceWhileTheCountStays()
{
    m_settings.ShortCutFlg = true;
    m_settings.FontName_F[0] = QStringLiteral("Arial");
    m_settings.FontSize_F[0] = 24;
    open();
    QCOMPARE(m_platform.fontListReads, 1);
    click(indexed("cmdFLoad", 0));
    click(QStringLiteral("cmdCancel"));

    // One font replaced by another: the count stays, so does the cached list.
    m_platform.fonts.replace(0, QStringLiteral("Replacement"));
    open();
    QCOMPARE(m_platform.fontListReads, 1);
    QCOMPARE(box("cboFontName")->findText(QStringLiteral("Replacement")), -1);
    QVERIFY(box("cboFontName")->findText(QStringLiteral("IPAMincho")) >= 0);
    QCOMPARE(box("cboFontName")->count(), 5);
}

// Each change in the count, up from 5 to 6 or down from 6 to 4, costs exactly one more read, and
// the new face can be selected at once.
void tst_fomFontSet::fontListIsReadAgainWhenTheCountChanges()
{
    open();
    click(QStringLiteral("cmdCancel"));
    QCOMPARE(m_platform.fontListReads, 1);

    m_platform.fonts.append(QStringLiteral("Added Face"));
    m_settings.FontName = QStringLiteral("Added Face");
    open();
    QCOMPARE(m_platform.fontListReads, 2);
    QCOMPARE(box("cboFontName")->count(), 6);
    QCOMPARE(box("cboFontName")->currentText(), QStringLiteral("Added Face"));
    click(QStringLiteral("cmdCancel"));

    m_platform.fonts.removeFirst();
    m_platform.fonts.removeFirst();
    open();
    QCOMPARE(m_platform.fontListReads, 3);
    QCOMPARE(box("cboFontName")->count(), 4);
}

// The dialog is centred on its owner within 2 pixels of Manhattan distance, and Escape rejects it
// even after a store, leaving the record untouched.
void tst_fomFontSet::modalOpeningIsCentredAndCancelledByEscape()
{
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_settings.ShortCutFlg = true;
    const SettingsRecord before = m_settings;

    QWidget* modal = nullptr;
    QPoint offset;
    const int result = runModal([&] {
        modal = QApplication::activeModalWidget();
        offset = m_dialog->frameGeometry().center() - m_owner->frameGeometry().center();
        click(indexed("cmdFSave", 0));
        QTest::keyClick(m_dialog, Qt::Key_Escape);
    });

    QCOMPARE(modal, m_dialog);
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(m_settings == before);
}

// QComboBox inserts typed text on Return by default; here Return accepts the dialog with 36, and
// the count of 15 shows the value was not added.
void tst_fomFontSet::enterInTheSizeBoxReturnsWithTheTypedSize()
{
    const int result = runModal([&] {
        QComboBox* sizes = box("cboFontSize");
        typeInto(sizes, QStringLiteral("36"));
        QTest::keyClick(sizes, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_settings.FontSize, 36);
    // The typed size was not added to the list.
    QCOMPARE(box("cboFontSize")->count(), 15);
}

// Closing by the close box rejects the dialog, discarding both the typed size and the cleared
// presets.
void tst_fomFontSet::closeBoxWritesNothing()
{
    m_settings.ShortCutFlg = true;
    const SettingsRecord before = m_settings;
    const int result = runModal([&] {
        typeInto(box("cboFontSize"), QStringLiteral("36"));
        click(QStringLiteral("cmdFClear"));
        m_dialog->close();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(m_settings == before);
}

// A cancelled session's edits do not carry over: the second opening shows size 48, the flag off
// and the record's name again, and the font list is read only once across both openings.
void tst_fomFontSet::eachOpeningStartsFromTheRecord()
{
    m_settings.FontSize = 48;
    runModal([&] {
        typeInto(box("cboFontSize"), QStringLiteral("abc"));
        QTest::mouseClick(control<QCheckBox>(QStringLiteral("chkShortCutFlg")), Qt::LeftButton);
        QTest::keyClicks(box("cboFontName"), QStringLiteral("De"));
        click(QStringLiteral("cmdCancel"));
    });

    // These start at values the checks reject, so a second body that never ran fails the test.
    int size = 0;
    QString sizeText;
    bool checked = true;
    QString name;
    runModal([&] {
        size = preview()->font().pointSize();
        sizeText = box("cboFontSize")->currentText();
        checked = control<QCheckBox>(QStringLiteral("chkShortCutFlg"))->isChecked();
        name = box("cboFontName")->currentText();
        click(QStringLiteral("cmdExit"));
    });
    QCOMPARE(size, 48);
    QCOMPARE(sizeText, QStringLiteral("48"));
    QVERIFY(!checked);
    QCOMPARE(name, Mincho);
    QCOMPARE(m_settings.FontName, Mincho);
    QCOMPARE(m_platform.fontListReads, 1);
}

QTEST_MAIN(tst_fomFontSet)
#include "tst_fomFontSet.moc"
