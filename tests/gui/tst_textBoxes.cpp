// The two text boxes as the user meets them: the caret reaches every code
// point, the document and its undo history survive a word-wrap switch, and
// the caret stays in sight when the text font changes.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "settings/SettingsRecord.h"
#include "support/mainWindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

namespace {

QAction* action(const MainWindowFixture& f, const QString& name)
{
    return menuAction(f.window.get(), name);
}

void showWindow(MainWindowFixture& f)
{
    f.window->resize(600, 300);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
}

void setWordWrap(MainWindowFixture& f, bool wrap)
{
    if (action(f, QStringLiteral("mnuEditAutoReturn"))->isChecked() != wrap)
        action(f, QStringLiteral("mnuEditAutoReturn"))->trigger();
    QCOMPARE(f.window->textIndex(), wrap ? 0 : 1);
}

QString fromUcs4(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class tst_textBoxes : public QObject {
    Q_OBJECT

private slots:
    void caretReachesEveryCodePoint_data();
    void caretReachesEveryCodePoint();
    void undoSurvivesTheWordWrapSwitch();
    void caretStaysInSightAfterAFontChange_data();
    void caretStaysInSightAfterAFontChange();
    void aTallCaretLineShowsFromItsTop_data();
    void aTallCaretLineShowsFromItsTop();
};

// Keys pressed from the end of the text, and what the strip then describes
// and the selection holds; in the wrapping box and in the other.
void tst_textBoxes::caretReachesEveryCodePoint_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("keys"); // Qt::Key_Left, Key_Right; negative: with Shift
    QTest::addColumn<QString>("unicodeCaption");
    QTest::addColumn<QString>("selected");

    const int left = Qt::Key_Left;
    const int right = Qt::Key_Right;
    for (const bool wrap : {true, false}) {
        const char* box = wrap ? "wrapping box" : "box without wrap";
        QTest::addRow("%s: ｶ of ｶﾞ", box) << wrap << QStringLiteral("ｶﾞ") << QList<int>{left}
                                          << QStringLiteral(" UniCode:0xFF76 ") << QString();
        QTest::addRow("%s: か of か+U+3099", box)
            << wrap << QStringLiteral("か\u3099") << QList<int>{left}
            << QStringLiteral(" UniCode:0x304B ") << QString();
        QTest::addRow("%s: 葛 of 葛+VS17", box)
            << wrap << fromUcs4(U"葛\U000E0100") << QList<int>{left}
            << QStringLiteral(" UniCode:0x845B ") << QString();
        QTest::addRow("%s: 👍 of 👍🏽", box)
            << wrap << fromUcs4(U"\U0001F44D\U0001F3FD") << QList<int>{left}
            << QStringLiteral(" UniCode:0x1F44D ") << QString();
        QTest::addRow("%s: the joiner of a ZWJ sequence", box)
            << wrap << fromUcs4(U"\U0001F468\u200D\U0001F469") << QList<int>{left}
            << QStringLiteral(" UniCode:0x200D ") << QString();
        QTest::addRow("%s: Left twice, Right once over a pair", box)
            << wrap << fromUcs4(U"\U0001F44D\U0001F3FD") << QList<int>{left, left, right}
            << QStringLiteral(" UniCode:0x1F44D ") << QString();
        QTest::addRow("%s: Shift+Left selects the mark alone", box)
            << wrap << QStringLiteral("ｶﾞ") << QList<int>{-left}
            << QStringLiteral(" UniCode:0xFF9E ") << QStringLiteral("ﾞ");
        QTest::addRow("%s: Shift+Left selects the modifier's pair alone", box)
            << wrap << fromUcs4(U"\U0001F44D\U0001F3FD") << QList<int>{-left}
            << QStringLiteral(" UniCode:0x1F3FD ") << fromUcs4(U"\U0001F3FD");
    }
}

void tst_textBoxes::caretReachesEveryCodePoint()
{
    QFETCH(bool, wrap);
    QFETCH(QString, text);
    QFETCH(QList<int>, keys);
    QFETCH(QString, unicodeCaption);
    QFETCH(QString, selected);
    MainWindowFixture f;
    showWindow(f);
    setWordWrap(f, wrap);
    typeText(f.textBox(), text);

    for (const int key : keys)
        pressKey(f.textBox(), std::abs(key), key < 0 ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(f.caption(1), unicodeCaption);
    QCOMPARE(f.textBox()->textCursor().selectedText(), selected);
    QCOMPARE(f.textBox()->text(), text);
}

void tst_textBoxes::undoSurvivesTheWordWrapSwitch()
{
    MainWindowFixture f;
    showWindow(f);
    typeText(f.textBox(), QStringLiteral("漢字"));
    selectRange(f.textBox(), 0, 1);
    typeText(f.textBox(), QStringLiteral("か"));
    QCOMPARE(f.textBox()->text(), QStringLiteral("か字"));

    setWordWrap(f, false);
    QCOMPARE(f.textBox()->text(), QStringLiteral("か字"));
    QCOMPARE(f.textBox()->textCursor().position(), 1);
    pressKey(f.textBox(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.textBox()->text(), QStringLiteral("漢字"));

    setWordWrap(f, true);
    pressKey(f.textBox(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.textBox()->text(), QString());
    pressKey(f.textBox(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.textBox()->text(), QStringLiteral("漢字"));
    // The hidden box holds the empty text.
    QCOMPARE(f.window->findChild<KanjiTextBox*>(QStringLiteral("txtKanji(1)"))->text(), QString());
}

// Each font command from a window scrolled to the end of a long text, the
// caret at its end.
void tst_textBoxes::caretStaysInSightAfterAFontChange_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Ctrl+U") << QStringLiteral("mnuViewZoomUp");
    QTest::newRow("Ctrl+D") << QStringLiteral("mnuViewZoomDown");
    QTest::newRow("Ctrl+1") << QStringLiteral("Ctrl+1");
    QTest::newRow("font dialog") << QStringLiteral("mnuEditFont");
}

void tst_textBoxes::caretStaysInSightAfterAFontChange()
{
    QFETCH(QString, command);
    MainWindowFixture f([](SettingsRecord& settings) {
        settings.FontSize = 24;
        settings.ShortCutFlg = true;
        settings.FontName_F[0] = QStringLiteral("IPAGothic");
        settings.FontSize_F[0] = 60;
        settings.StFontSize_F[0] = 9;
    });
    showWindow(f);
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("第%1行").arg(i);
    f.textBox()->setPlainText(lines.join(QLatin1Char('\n')));
    f.textBox()->moveCursor(QTextCursor::End);
    f.textBox()->ensureCursorVisible();
    QVERIFY(f.textBox()->verticalScrollBar()->value() > 0);

    if (command == QLatin1String("Ctrl+1")) {
        pressKey(f.textBox(), Qt::Key_1, Qt::ControlModifier);
    } else {
        if (command == QLatin1String("mnuEditFont")) {
            f.settings.FontSize = 60;
            QTimer::singleShot(0, this, [] {
                QApplication::activeModalWidget()
                    ->findChild<QPushButton*>(QStringLiteral("cmdCancel"))
                    ->click();
            });
        }
        action(f, command)->trigger();
    }
    QVERIFY(f.settings.FontSize != 24);

    const QRect caret = f.textBox()->cursorRect();
    QVERIFY2(f.textBox()->viewport()->rect().contains(caret),
             qPrintable(QStringLiteral("caret at %1,%2 %3×%4")
                            .arg(caret.x())
                            .arg(caret.y())
                            .arg(caret.width())
                            .arg(caret.height())));
}

// At the default 120 points a line is taller than the text box of the
// first window. The box scrolls by whole lines; the caret's line is the
// first one shown, never scrolled above the view (a line index of the
// scroll bar: each of these lines is one line of the box), also after a
// jump of the character check (F8), which moves the caret as the editor
// moves it for every jump.
void tst_textBoxes::aTallCaretLineShowsFromItsTop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("entry"); // a menu entry run after the keys, if any
    QTest::addColumn<int>("firstLineShown");

    const QString threeLines = QStringLiteral("あ\nい\nう");
    QTest::newRow("first start, nothing typed") << QString() << QList<int>{} << QString() << 0;
    QTest::newRow("the first of three lines") << threeLines << QList<int>{} << QString() << 0;
    QTest::newRow("Down to the second line")
        << threeLines << QList<int>{Qt::Key_Down} << QString() << 1;
    QTest::newRow("Down to the last line")
        << threeLines << QList<int>{Qt::Key_Down, Qt::Key_Down} << QString() << 2;
    QTest::newRow("Down, Down, Up")
        << threeLines << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << QString() << 1;
    QTest::newRow("End of the text, then Home of the text")
        << threeLines << QList<int>{-Qt::Key_End, -Qt::Key_Home} << QString() << 0;
    // 𠮷 is flagged for Windows, the check's first target.
    const QString flagged = QStringLiteral("あ\n𠮷\nう\nえ");
    QTest::newRow("F8 to the second line")
        << flagged << QList<int>{} << QStringLiteral("mnuToolNext") << 1;
    QTest::newRow("Shift+F8 from the end back to the second line")
        << flagged << QList<int>{-Qt::Key_End} << QStringLiteral("mnuToolPrev") << 1;
}

void tst_textBoxes::aTallCaretLineShowsFromItsTop()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, keys);
    QFETCH(QString, entry);
    QFETCH(int, firstLineShown);

    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    KanjiTextBox* box = f.textBox();
    QVERIFY(box->fontMetrics().height() > box->viewport()->height());
    // The box was scrolled before the text came: two lines typed.
    typeText(box, QStringLiteral("か"));
    pressKey(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    typeText(box, QStringLiteral("き"));
    if (!text.isNull()) {
        const QString path = f.folder.filePath(QStringLiteral("a.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        f.platform.messageAnswers.enqueue(MessageAnswer::No); // the typed text is not saved
        f.platform.fileDialogAnswers.enqueue({path, 2});
        action(f, QStringLiteral("mnuFileOpen"))->trigger();
        QCOMPARE(box->text(), text);
    } else {
        box->clear();
    }
    for (const int key : keys)
        pressKey(box, std::abs(key), key < 0 ? Qt::ControlModifier : Qt::NoModifier);
    if (!entry.isEmpty())
        action(f, entry)->trigger();

    QCOMPARE(box->verticalScrollBar()->value(), firstLineShown);
}

QTEST_MAIN(tst_textBoxes)
#include "tst_textBoxes.moc"
