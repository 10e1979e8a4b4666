// The input prompt of the desktop: its field, its buttons and the preview
// line that follows the text as it is typed, shown with the code-entry
// preview as the main window uses it.
#include "inspector/codeEntry.h"
#include "platform/InputPrompt.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Checks InputPrompt, the dialog that asks for a line of text. Its field is txtInput, and its
// label lblPreview shows what the InputPreview callback returns for the current text. codePreview
// binds a code kind to codeEntry::PreviewText, the same preview the code-entry dialog gets. Each
// prompt is either built directly and inspected, or opened modally through QtPlatform::inputBox,
// where a zero-delay timer drives the open dialog from inside its event loop.
InputPreview codePreview(int kind)
{
    return [kind](const QString& text) { return codeEntry::PreviewText(text, kind); };
}

} // namespace

class tst_inputPrompt : public QObject {
    Q_OBJECT

private slots:
    void previewFollowsTheField_data();
    void previewFollowsTheField();
    void defaultTextIsSelectedAndNoPreviewWithoutOne();
    void okReturnsTheTextAndCancelNothing();
};

void tst_inputPrompt::previewFollowsTheField_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("defaultPreview"); // of the default text 0x41

    // The preview for text that is no code: both the empty text and xyz give it.
    const QString nothing = QStringLiteral("（入力されません）");
    const QString letterA = QStringLiteral("A U+0041");
    QTest::newRow("0x3042") << 1 << "0x3042"
                            << "あ U+3042" << letterA;
    // Without 0x the digits are decimal: 3042 is 0x0BE2, and the preview shows only its code.
    QTest::newRow("3042 is decimal") << 1 << "3042"
                                     << "U+0BE2" << letterA;
    QTest::newRow("0x20BB7") << 1 << "0x20BB7" << QString::fromUcs4(U"\U00020BB7 U+20BB7")
                             << letterA;
    QTest::newRow("empty") << 1 << "" << nothing << letterA;
    QTest::newRow("xyz") << 1 << "xyz" << nothing << letterA;
    // 0x41 is 区点 65: row 0 is no row.
    QTest::newRow("区点 1601") << 5 << "1601"
                               << "亜 U+4E9C" << nothing;
    // An unassigned code gets its own undefined-code text, not the nothing text.
    QTest::newRow("Shift-JIS 0x8540, no character")
        << 2 << "0x8540" << QStringLiteral("（未定義のコード）") << letterA;
    QTest::newRow("区点 9401, no character")
        << 5 << "9401" << QStringLiteral("（未定義のコード）") << nothing;
    // U+FEFF gets its code only, with no character before it.
    QTest::newRow("0xFEFF") << 1 << "0xFEFF"
                            << "U+FEFF" << letterA;
}

void tst_inputPrompt::previewFollowsTheField()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, preview);
    QFETCH(QString, defaultPreview);

    InputPrompt prompt(nullptr, codeEntry::CodeEntryTitle(), codeEntry::CodeEntryPrompt(kind),
                       QStringLiteral("0x41"), codePreview(kind));
    auto* field = prompt.findChild<QLineEdit*>(QStringLiteral("txtInput"));
    auto* label = prompt.findChild<QLabel*>(QStringLiteral("lblPreview"));
    QVERIFY(field && label);
    // A preview of the default text from the start.
    QCOMPARE(label->text(), defaultPreview);

    // clear changes the field as well, so the preview compared is the one after the last typed
    // key; keyClicks sends the keys one at a time.
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(label->text(), preview);
    QCOMPARE(prompt.text(), typed);
}

void tst_inputPrompt::defaultTextIsSelectedAndNoPreviewWithoutOne()
{
    InputPrompt prompt(nullptr, QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("0x82A0"));
    auto* field = prompt.findChild<QLineEdit*>(QStringLiteral("txtInput"));
    QVERIFY(field);
    QCOMPARE(field->selectedText(), QStringLiteral("0x82A0"));
    // Without a preview callback no label is created at all.
    QCOMPARE(prompt.findChild<QLabel*>(QStringLiteral("lblPreview")), nullptr);
    QCOMPARE(prompt.windowTitle(), QStringLiteral("t"));
}

void tst_inputPrompt::okReturnsTheTextAndCancelNothing()
{
    QtPlatform platform;
    QString previewSeen;
    bool promptShown = false;
    // Runs once inputBox has opened the prompt and entered its modal loop. A QVERIFY in here would
    // only leave the lambda, so the results are passed out through promptShown and previewSeen.
    QTimer::singleShot(0, [&previewSeen, &promptShown] {
        auto* prompt = qobject_cast<InputPrompt*>(QApplication::activeModalWidget());
        promptShown = prompt != nullptr;
        if (!prompt)
            return;
        auto* field = prompt->findChild<QLineEdit*>(QStringLiteral("txtInput"));
        QTest::keyClicks(field, QStringLiteral("0x3042")); // replaces the selected default
        previewSeen = prompt->findChild<QLabel*>(QStringLiteral("lblPreview"))->text();
        // Return accepts the prompt, which ends inputBox with the field's text.
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(platform.inputBox(nullptr, QStringLiteral("p"), QStringLiteral("t"),
                               QStringLiteral("0x41"), codePreview(1)),
             QStringLiteral("0x3042"));
    QVERIFY(promptShown);
    QCOMPARE(previewSeen, QStringLiteral("あ U+3042"));

    // Escape cancels the prompt, and inputBox then returns a null QString.
    QTimer::singleShot(0,
                       [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QCOMPARE(platform.inputBox(nullptr, QStringLiteral("p"), QStringLiteral("t"),
                               QStringLiteral("0x41")),
             QString());
}

QTEST_MAIN(tst_inputPrompt)
#include "tst_inputPrompt.moc"
