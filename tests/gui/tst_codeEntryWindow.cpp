// Code entry through the window: a double click on a code label, the
// prompt answered by a script, the character inserted at the caret.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "support/mainWindowHelpers.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextCursor>

// Every slot builds its own MainWindowFixture, so queued answers and recorded prompts never carry
// over from one test to the next.
class tst_codeEntryWindow : public QObject {
    Q_OBJECT

private slots:
    void confirmingTheOfferedCodeInsertsTheCharacterAgain();
    void kutenIsOfferedWithoutLeadingZeros();
    void placeholderOffersNothing();
    void cancelChangesNothing();
    void unusableCodeRemovesTheSelection();
    void labelsWithoutACodeOpenNoPrompt();
    void unicodeBeyondTheBmp_data();
    void unicodeBeyondTheBmp();
    void promptPreviewsTheLabelsKind();
    void codesOfNoCharacterAndTheNoBreakSpace_data();
    void codesOfNoCharacterAndTheNoBreakSpace();
};

// With あ typed, the caret sits after it. The Shift-JIS label offers that character's code, and
// confirming it inserts a second あ at the caret, so the label then describes the new one.
void tst_codeEntryWindow::confirmingTheOfferedCodeInsertsTheCharacterAgain()
{
    MainWindowFixture f;
    typeText(f.textBox(), QStringLiteral("あ"));
    // The fake platform hands queued answers to the prompts in turn. A prompt that finds the queue
    // empty counts as cancelled.
    f.platform.inputAnswers.enqueue(QStringLiteral("0x82A0"));

    QTest::mouseDClick(f.label(2), Qt::LeftButton);

    QCOMPARE(f.platform.prompts.size(), 1);
    const FakePlatform::Prompt& prompt = f.platform.prompts.constFirst();
    QCOMPARE(prompt.defaultText, QStringLiteral("0x82A0"));
    QCOMPARE(prompt.title, QStringLiteral("コード入力"));
    QCOMPARE(prompt.prompt,
             QStringLiteral(
                 "Shift-JISコードを入力して下さい。 \r\n（0x を頭に付けると16進数となります）"));
    QCOMPARE(f.textBox()->text(), QStringLiteral("ああ"));
    QCOMPARE(f.caption(2), QStringLiteral(" Shift-JIS:0x82A0 "));
}

// あ is 4区2点, so the prompt offers "402" with no leading zero. The answer 1301 is read as 13区1点 and
// gives ①, while the caption pads the code to five digits as 01301.
void tst_codeEntryWindow::kutenIsOfferedWithoutLeadingZeros()
{
    MainWindowFixture f;
    typeText(f.textBox(), QStringLiteral("あ"));
    f.platform.inputAnswers.enqueue(QStringLiteral("1301"));

    QTest::mouseDClick(f.label(5), Qt::LeftButton);

    QCOMPARE(f.platform.prompts.constFirst().defaultText, QStringLiteral("402"));
    QCOMPARE(f.textBox()->text(), QStringLiteral("あ①"));
    QCOMPARE(f.caption(5), QStringLiteral(" 区点:01301 "));
}

// The box is empty, so there is no character to offer. The UniCode label reads an answer without
// 0x as decimal: 12354 is 0x3042, which gives あ.
void tst_codeEntryWindow::placeholderOffersNothing()
{
    MainWindowFixture f;
    f.platform.inputAnswers.enqueue(QStringLiteral("12354"));

    QTest::mouseDClick(f.label(1), Qt::LeftButton);

    QCOMPARE(f.platform.prompts.constFirst().defaultText, QString());
    QCOMPARE(f.textBox()->text(), QStringLiteral("あ"));
}

// After a cancel, the text, the two-character selection of "ab" and the character caption all stay
// as they were.
void tst_codeEntryWindow::cancelChangesNothing()
{
    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("abc"));
    selectRange(f.textBox(), 0, 2);
    f.window->UpdateStatus();
    const QString before = f.caption(0);

    QTest::mouseDClick(f.label(3), Qt::LeftButton); // no answer queued: Cancel

    QCOMPARE(f.platform.prompts.size(), 1);
    QCOMPARE(f.textBox()->text(), QStringLiteral("abc"));
    QCOMPARE(f.textBox()->selectionLength(), 2);
    QCOMPARE(f.caption(0), before);
}

// 0x8120 gives no character, so the selected "b" is removed and nothing takes its place. The
// character caption then shows the "a" before the caret.
void tst_codeEntryWindow::unusableCodeRemovesTheSelection()
{
    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("abc"));
    selectRange(f.textBox(), 1, 2);
    f.platform.inputAnswers.enqueue(QStringLiteral("0x8120"));

    QTest::mouseDClick(f.label(2), Qt::LeftButton);

    QCOMPARE(f.textBox()->text(), QStringLiteral("ac"));
    QCOMPARE(f.caption(0), QStringLiteral(" a "));
}

// Labels 0, 6 and 7 carry no code, so double clicks on them must record no prompt at all.
void tst_codeEntryWindow::labelsWithoutACodeOpenNoPrompt()
{
    MainWindowFixture f;
    f.window->findChild<QAction*>(QStringLiteral("mnuViewFont"))->trigger();
    for (const int index : {0, 6, 7})
        QTest::mouseDClick(f.label(index), Qt::LeftButton);
    QVERIFY(f.platform.prompts.isEmpty());
}

// The UniCode label offers a code point beyond U+FFFF as it shows it;
// confirming it puts the character back instead of deleting it.
void tst_codeEntryWindow::unicodeBeyondTheBmp_data()
{
    // For the empty row the test queues the offered 0x20BB7 itself, as if OK were pressed on the
    // default.
    QTest::addColumn<QString>("answer"); // empty: the offered default
    QTest::addColumn<QString>("text");

    const QString yoshi = QString::fromUcs4(U"\U00020BB7");
    // The test only checks whether this column is empty: non-empty means 𠮷 comes back, empty means
    // it is removed. 134071 is 0x20BB7 in decimal.
    QTest::newRow("offered 0x20BB7") << QString() << yoshi + yoshi;
    QTest::newRow("134071 decimal") << "134071" << yoshi + yoshi;
    QTest::newRow("u+20bb7 as code points are written") << "u+20bb7" << yoshi + yoshi;
    QTest::newRow("Ｕ＋２０ＢＢ７ as the input method types it")
        << "Ｕ＋２０ＢＢ７" << yoshi + yoshi;
    // A lone surrogate and anything above U+10FFFF are unusable codes, so the selected 𠮷 is
    // deleted.
    QTest::newRow("0xD800 surrogate") << "0xD800" << QString();
    QTest::newRow("0x110000 beyond Unicode") << "0x110000" << QString();
}

void tst_codeEntryWindow::unicodeBeyondTheBmp()
{
    QFETCH(QString, answer);
    QFETCH(QString, text);

    MainWindowFixture f;
    const QString yoshi = QString::fromUcs4(U"\U00020BB7");
    f.textBox()->setPlainText(yoshi);
    // The range 0 to 2 covers both UTF-16 units of 𠮷.
    selectRange(f.textBox(), 0, 2); // 𠮷 selected: an unusable code removes it
    f.window->UpdateStatus();
    f.platform.inputAnswers.enqueue(answer.isEmpty() ? QStringLiteral("0x20BB7") : answer);

    QTest::mouseDClick(f.label(1), Qt::LeftButton);

    // The offer is the whole code point, not either of its surrogate halves.
    QCOMPARE(f.platform.prompts.constFirst().defaultText, QStringLiteral("0x20BB7"));
    // The selected 𠮷 is replaced by what the code stands for.
    QCOMPARE(f.textBox()->text(), text.isEmpty() ? QString() : yoshi);
}

// Both prompts are cancelled, so only their preview functions are used. A preview turns typed text
// into a description without inserting anything.
void tst_codeEntryWindow::promptPreviewsTheLabelsKind()
{
    MainWindowFixture f;
    typeText(f.textBox(), QStringLiteral("あ"));
    QTest::mouseDClick(f.label(1), Qt::LeftButton); // cancelled
    QTest::mouseDClick(f.label(5), Qt::LeftButton); // cancelled

    QCOMPARE(f.platform.prompts.size(), 2);
    const InputPreview unicode = f.platform.prompts.at(0).preview;
    const InputPreview kuten = f.platform.prompts.at(1).preview;
    QVERIFY(unicode && kuten);
    QCOMPARE(unicode(QStringLiteral("0x3042")), QStringLiteral("あ U+3042"));
    // Without 0x the text is decimal: 3042 is 0x0BE2, and the preview gives only its code.
    QCOMPARE(unicode(QStringLiteral("3042")), QStringLiteral("U+0BE2"));
    // 1601 is read as 16区1点, which is 亜.
    QCOMPARE(kuten(QStringLiteral("1601")), QStringLiteral("亜 U+4E9C"));
    // The 区点 preview accepts neither the 0x nor the U+ form.
    QCOMPARE(kuten(QStringLiteral("0x3042")), QStringLiteral("（入力されません）"));
    // What a Japanese input method types reads as its ASCII form.
    QCOMPARE(unicode(QStringLiteral("Ｕ＋３０４２")), QStringLiteral("あ U+3042"));
    QCOMPARE(kuten(QStringLiteral("１６０１")), QStringLiteral("亜 U+4E9C"));
    QCOMPARE(kuten(QStringLiteral("U+3042")), QStringLiteral("（入力されません）"));
    // Neither cancelled prompt nor any preview call changed the text.
    QCOMPARE(f.textBox()->text(), QStringLiteral("あ"));
}

// A code of its kind that the code page does not assign inserts nothing
// (never U+FFFD) and its preview says so; U+FEFF, a character like any
// other, is inserted and then described.
void tst_codeEntryWindow::codesOfNoCharacterAndTheNoBreakSpace_data()
{
    // The label column gives the index of the label double-clicked: 2 is Shift-JIS, 5 is 区点 and 1
    // is UniCode.
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("text");    // after OK; "x" was selected in "axb"
    QTest::addColumn<QString>("unicode"); // the UniCode label then

    const QString undefined = QStringLiteral("（未定義のコード）");
    // The selected "x" is removed and nothing is inserted. The caret then follows "a", so the
    // UniCode label shows 0x0061.
    QTest::newRow("Shift-JIS 0x8540") << 2 << "0x8540" << undefined << "ab"
                                      << " UniCode:0x0061 ";
    QTest::newRow("Shift-JIS 0x81AD") << 2 << "0x81AD" << undefined << "ab"
                                      << " UniCode:0x0061 ";
    QTest::newRow("Shift-JIS 0xEF9F") << 2 << "0xEF9F" << undefined << "ab"
                                      << " UniCode:0x0061 ";
    // This is a single-byte code with no character, handled like the two-byte ones.
    QTest::newRow("Shift-JIS 0xA0") << 2 << "0xA0" << undefined << "ab"
                                    << " UniCode:0x0061 ";
    QTest::newRow("区点 9401") << 5 << "9401" << undefined << "ab"
                               << " UniCode:0x0061 ";
    // U+FEFF is inserted in place of "x", and the UniCode label then describes it instead of "a".
    QTest::newRow("UniCode 0xFEFF") << 1 << "0xFEFF"
                                    << "U+FEFF" << QStringLiteral("a\uFEFFb") << " UniCode:0xFEFF ";
}

void tst_codeEntryWindow::codesOfNoCharacterAndTheNoBreakSpace()
{
    QFETCH(int, label);
    QFETCH(QString, answer);
    QFETCH(QString, preview);
    QFETCH(QString, text);
    QFETCH(QString, unicode);

    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("axb"));
    selectRange(f.textBox(), 1, 2);
    f.window->UpdateStatus();
    f.platform.inputAnswers.enqueue(answer);

    QTest::mouseDClick(f.label(label), Qt::LeftButton);

    QCOMPARE(f.platform.prompts.size(), 1);
    // The recorded preview is called on the very answer that was confirmed.
    QCOMPARE(f.platform.prompts.constFirst().preview(answer), preview);
    QCOMPARE(f.textBox()->text(), text);
    // This guards separately against a code with no character slipping in as U+FFFD.
    QVERIFY(!f.textBox()->text().contains(QChar(QChar::ReplacementCharacter)));
    QCOMPARE(f.caption(1), unicode);
}

QTEST_MAIN(tst_codeEntryWindow)
#include "tst_codeEntryWindow.moc"
