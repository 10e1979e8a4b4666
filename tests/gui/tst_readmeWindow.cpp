// The program's own read-me window: its text and its find bar, and the
// search rule behind the bar.
#include "help/ReadmeWindow.h"
#include "help/textSearch.h"
#include "support/FakePlatform.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

namespace {

// Two 漢字 lines and a Latin one; "文字" is on lines 1 and 3.
const QString Sample = QStringLiteral("文字コードを調べる\nQuorvin の説明書\n文字の大きさ");

} // namespace

class tst_readmeWindow : public QObject {
    Q_OBJECT

private slots:
    void findAround_data();
    void findAround();
    void ctrlFOpensTheBarAndTypingFinds();
    void enterAndF3StepAndGoRound();
    void textNowhereBeeps();
    void escapeClosesTheBarThenTheWindow();

private:
    // Declaration order is construction order, so the platform is built before the window is given
    // it and is destroyed after the window.
    struct Viewer {
        FakePlatform platform;
        ReadmeWindow window{platform, Sample, QFont()};
        QPlainTextEdit* text() const
        {
            return window.findChild<QPlainTextEdit*>(QStringLiteral("readmeText"));
        }
        QLineEdit* find() const { return window.findChild<QLineEdit*>(QStringLiteral("findText")); }
        int selectionStart() const { return text()->textCursor().selectionStart(); }
    };
    static void show(ReadmeWindow& window);
};

void tst_readmeWindow::show(ReadmeWindow& window)
{
    // With delete-on-close off, the Escape test's close only hides the window. Deleting it would
    // destroy an object the Viewer holds by value.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.activateWindow();
    // Key clicks sent before the window is active could miss it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void tst_readmeWindow::findAround_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("found"); // start of the selection, -1 for none

    const int second = static_cast<int>(Sample.lastIndexOf(QStringLiteral("文字")));
    QTest::newRow("forward from the start") << "文字" << 0 << false << 0;
    // From position 1, the match at 0 is behind the cursor, so the next one at 23 is found.
    QTest::newRow("forward past the first") << "文字" << 1 << false << second;
    // Nothing follows 24, so the search goes round to the start.
    QTest::newRow("forward goes round the end") << "文字" << second + 1 << false << 0;
    // Sample has 29 characters; searching backward from 29 finds 23.
    QTest::newRow("backward from the end")
        << "文字" << static_cast<int>(Sample.size()) << true << second;
    // Nothing precedes 0, so a backward search goes round to the end.
    QTest::newRow("backward goes round the start") << "文字" << 0 << true << second;
    QTest::newRow("letters in any case") << "QUORVIN" << 0 << false << 10;
    QTest::newRow("nowhere") << "𠮷" << 0 << false << -1;
    QTest::newRow("empty") << "" << 0 << false << -1;
}

void tst_readmeWindow::findAround()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(bool, backward);
    QFETCH(int, found);

    QTextDocument document(Sample);
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    // FindAround returns a cursor selecting the match, or a null cursor when there is none.
    const QTextCursor result = textSearch::FindAround(document, text, cursor, backward);
    if (found < 0) {
        QVERIFY(result.isNull());
        return;
    }
    QCOMPARE(result.selectionStart(), found);
    // The comparison is lowercased on both sides because the match may differ from the query in
    // case.
    QCOMPARE(result.selectedText().toLower(), text.toLower());
}

void tst_readmeWindow::ctrlFOpensTheBarAndTypingFinds()
{
    Viewer v;
    show(v.window);
    QCOMPARE(v.text()->toPlainText(), Sample);
    QVERIFY(v.text()->isReadOnly());
    QVERIFY(!v.find()->isVisible());

    QTest::keyClick(&v.window, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(v.find()->isVisible());
    QVERIFY(v.find()->hasFocus());

    // Each keystroke searches again from where the last match began, so
    // the selection grows with the word.
    QTest::keyClicks(v.find(), QStringLiteral("rv"));
    QCOMPARE(v.text()->textCursor().selectedText(), QStringLiteral("rv"));
    // "rv" starts at 13: Q, u and o take 10 to 12.
    QCOMPARE(v.selectionStart(), 13);
    QCOMPARE(v.platform.beeps, 0);
    // A word that is nowhere beeps and leaves the last match selected.
    QTest::keyClick(v.find(), Qt::Key_X);
    QCOMPARE(v.platform.beeps, 1);
    QCOMPARE(v.text()->textCursor().selectedText(), QStringLiteral("rv"));
}

void tst_readmeWindow::enterAndF3StepAndGoRound()
{
    Viewer v;
    show(v.window);
    v.window.showFindBar();
    v.find()->setText(QStringLiteral("文字"));
    const int second = static_cast<int>(Sample.lastIndexOf(QStringLiteral("文字")));

    // Return steps forward: first to 0, then to 23. F3 then goes round the end back to 0, and
    // Shift+F3 goes back round the start to 23.
    QTest::keyClick(v.find(), Qt::Key_Return);
    QCOMPARE(v.selectionStart(), 0);
    QTest::keyClick(v.find(), Qt::Key_Return);
    QCOMPARE(v.selectionStart(), second);
    // F3 is sent to the window, not the bar, so it works from anywhere in the window.
    QTest::keyClick(&v.window, Qt::Key_F3);
    QCOMPARE(v.selectionStart(), 0);
    QTest::keyClick(&v.window, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(v.selectionStart(), second);
    QCOMPARE(v.text()->textCursor().selectedText(), QStringLiteral("文字"));
    QCOMPARE(v.platform.beeps, 0);
}

void tst_readmeWindow::textNowhereBeeps()
{
    Viewer v;
    show(v.window);
    v.window.showFindBar();
    v.find()->setText(QStringLiteral("文字"));
    v.window.findNext();
    const int before = v.selectionStart();
    v.find()->setText(QStringLiteral("𠮷"));
    v.window.findNext();
    QCOMPARE(v.platform.beeps, 1);
    QCOMPARE(v.selectionStart(), before); // the last match stays selected
}

void tst_readmeWindow::escapeClosesTheBarThenTheWindow()
{
    Viewer v;
    show(v.window);
    v.window.showFindBar();
    // The first Escape, in the bar, only hides the bar. A second one, from the text, closes the
    // window.
    QTest::keyClick(v.find(), Qt::Key_Escape);
    QVERIFY(!v.find()->isVisible());
    QVERIFY(v.window.isVisible());
    QTest::keyClick(v.text(), Qt::Key_Escape);
    QVERIFY(!v.window.isVisible());
}

QTEST_MAIN(tst_readmeWindow)
#include "tst_readmeWindow.moc"
