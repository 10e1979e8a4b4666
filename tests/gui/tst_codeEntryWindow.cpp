// Code entry through the window: a double click on a code label, the
// prompt answered by a script, the character inserted at the caret.
#include "main/KanjiTextBox.h"
#include "main/fomMain.h"
#include "support/mainWindowHelpers.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextCursor>

class tst_codeEntryWindow : public QObject {
    Q_OBJECT

private slots:
    void confirmingTheOfferedCodeInsertsTheCharacterAgain();
    void kutenIsOfferedWithoutLeadingZeros();
    void placeholderOffersNothing();
    void cancelChangesNothing();
    void unusableCodeRemovesTheSelection();
    void labelsWithoutACodeOpenNoPrompt();
};

void tst_codeEntryWindow::confirmingTheOfferedCodeInsertsTheCharacterAgain()
{
    MainWindowFixture f;
    typeText(f.textBox(), QStringLiteral("あ"));
    f.platform.inputAnswers.enqueue(QStringLiteral("0x82A0"));

    QTest::mouseDClick(f.label(2), Qt::LeftButton);

    QCOMPARE(f.platform.prompts.size(), 1);
    const FakePlatform::Prompt& prompt = f.platform.prompts.constFirst();
    QCOMPARE(prompt.defaultText, QStringLiteral("0x82A0"));
    QCOMPARE(prompt.title, QStringLiteral("コード入力"));
    QCOMPARE(prompt.prompt, QStringLiteral("Shift-JISコードを入力して下さい。 \r\n（0x を頭に付けると16進数となります）"));
    QCOMPARE(f.textBox()->text(), QStringLiteral("ああ"));
    QCOMPARE(f.caption(2), QStringLiteral(" Shift-JIS:0x82A0 "));
}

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

void tst_codeEntryWindow::placeholderOffersNothing()
{
    MainWindowFixture f;
    f.platform.inputAnswers.enqueue(QStringLiteral("12354"));

    QTest::mouseDClick(f.label(1), Qt::LeftButton);

    QCOMPARE(f.platform.prompts.constFirst().defaultText, QString());
    QCOMPARE(f.textBox()->text(), QStringLiteral("あ"));
}

void tst_codeEntryWindow::cancelChangesNothing()
{
    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("abc"));
    selectRange(f.textBox(), 0, 2);
    f.window->UpdateStatus();
    const QString before = f.caption(0);

    QTest::mouseDClick(f.label(3), Qt::LeftButton);  // no answer queued: Cancel

    QCOMPARE(f.platform.prompts.size(), 1);
    QCOMPARE(f.textBox()->text(), QStringLiteral("abc"));
    QCOMPARE(f.textBox()->selectionLength(), 2);
    QCOMPARE(f.caption(0), before);
}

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

void tst_codeEntryWindow::labelsWithoutACodeOpenNoPrompt()
{
    MainWindowFixture f;
    f.window->findChild<QAction*>(QStringLiteral("mnuViewFont"))->trigger();
    for (const int index : {0, 6, 7})
        QTest::mouseDClick(f.label(index), Qt::LeftButton);
    QVERIFY(f.platform.prompts.isEmpty());
}

QTEST_MAIN(tst_codeEntryWindow)
#include "tst_codeEntryWindow.moc"
