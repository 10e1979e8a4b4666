// A user's file is never changed without a question: files opened through
// the main window, edited with keys in the visible text box and saved with
// 上書き保存 come back byte for byte but for the edit, or the save asks
// first.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "support/TestFolder.h"
#include "support/documentHelpers.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>

namespace {

// Runs the steps, separated by ";", on the visible text box:
//   line N       the caret to the start of line N (1-based)
//   home, end (of the line), ctrl+end, enter, backspace, delete, undo
//   select line  Home, then Shift+Down: the line and its line end
//   type TEXT    TEXT typed key by key
//   wrap         the word-wrap switch (the text moves to the other box)
//   reopen utf8  ファイル → 文字コードを指定して開き直す → UTF-8
bool runSteps(MainWindowFixture& f, const QString& steps)
{
    for (QString step : steps.split(u';', Qt::SkipEmptyParts)) {
        // Only the blanks around a step: a typed no-break space stays.
        while (step.startsWith(u' '))
            step.remove(0, 1);
        KanjiTextBox* box = f.textBox();
        if (step.startsWith(QLatin1String("line "))) {
            const int line = step.sliced(5).toInt();
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(box->document()->findBlockByNumber(line - 1).position());
            box->setTextCursor(cursor);
        } else if (step.startsWith(QLatin1String("type "))) {
            typeText(box, step.sliced(5));
        } else if (step == QLatin1String("home")) {
            pressKey(box, Qt::Key_Home);
        } else if (step == QLatin1String("end")) {
            // The end of the line, not of its first row: End stops where a
            // long line wraps in the large default font.
            QTextCursor cursor = box->textCursor();
            cursor.movePosition(QTextCursor::EndOfBlock);
            box->setTextCursor(cursor);
        } else if (step == QLatin1String("ctrl+end")) {
            pressKey(box, Qt::Key_End, Qt::ControlModifier);
        } else if (step == QLatin1String("enter")) {
            pressKey(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        } else if (step == QLatin1String("backspace")) {
            pressKey(box, Qt::Key_Backspace);
        } else if (step == QLatin1String("delete")) {
            pressKey(box, Qt::Key_Delete);
        } else if (step == QLatin1String("undo")) {
            pressKey(box, Qt::Key_Z, Qt::ControlModifier);
        } else if (step == QLatin1String("select line")) {
            pressKey(box, Qt::Key_Home);
            pressKey(box, Qt::Key_Down, Qt::ShiftModifier);
        } else if (step == QLatin1String("wrap")) {
            trigger(f, "mnuEditAutoReturn");
        } else if (step == QLatin1String("reopen utf8")) {
            trigger(f, "mnuFileReopenUtf8");
        } else {
            return false;
        }
    }
    return true;
}

// 4 200 lines of the NEC twin of 纊, each with LF; then the same with an
// "x" typed at the end of every other line: those are encoded afresh (纊
// as FA5C) and end as they did, with LF.
QByteArray twinLines(bool edited)
{
    QByteArray bytes;
    for (int i = 0; i < 4200; ++i) {
        bytes += QByteArray::fromHex(edited && i % 2 == 1 ? "FA5C78" : "ED40");
        bytes += '\n';
    }
    return bytes;
}

} // namespace

class tst_documentBytes : public QObject {
    Q_OBJECT

private slots:
    void savedFileIsTheEditOnly_data();
    void savedFileIsTheEditOnly();
    void manyEditsKeepEveryUntouchedLine();
    void secondWindowSavingTheSameFileIsAsked();
};

void tst_documentBytes::savedFileIsTheEditOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("steps");
    // The questions the save asks, by a piece of each; each answered はい.
    QTest::addColumn<QStringList>("questions");
    // The file to compare: a.txt, or the name given when the save asks for
    // one (a cut document's save does).
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<QByteArray>("saved");
    const QStringList none;
    const QString own = QStringLiteral("a.txt");
    const QString lossy = QStringLiteral("このまま保存しますか？");

    // The box breaks a line at U+2029, U+FDD0 and U+FDD1: shown as
    // several lines, it is still written as it was.
    QTest::newRow("UTF-8 paragraph separator, untouched")
        << QByteArray::fromHex("E38182 E280A9 41 0A 42 0A 43") << QString() << none << own
        << QByteArray::fromHex("E38182 E280A9 41 0A 42 0A 43");
    QTest::newRow("UTF-8 U+FDD0 and U+FDD1, untouched")
        << QByteArray::fromHex("EFBBBF 61EFB79062 0D0A EFB791 0D0A") << QString() << none << own
        << QByteArray::fromHex("EFBBBF 61EFB79062 0D0A EFB791 0D0A");
    QTest::newRow("UTF-16 LE paragraph separator, another line edited")
        << QByteArray::fromHex("FFFE 4100 2920 4200 0D000A00 4300")
        << QStringLiteral("line 3; type Z") << none << own
        << QByteArray::fromHex("FFFE 4100 2920 4200 0D000A00 5A004300");
    // U+FEFF that an edit brings to the start of a file without a mark would
    // read back as the mark: the mark is written before it.
    QTest::newRow("UTF-8 without a mark, U+FEFF brought to the start")
        << QByteArray::fromHex("61EFBBBF62 0A 63") << QStringLiteral("line 1; delete") << none
        << own << QByteArray::fromHex("EFBBBF EFBBBF62 0A 63");
    QTest::newRow("UTF-8 paragraph separator, its part edited")
        << QByteArray::fromHex("E38182 E280A9 41 0A 42") << QStringLiteral("line 2; end; type Z")
        << none << own << QByteArray::fromHex("E38182 E280A9 415A 0A 42");
    // A sequence cut off at a line's end is U+FFFD: kept while the line is
    // untouched, asked about once it is edited.
    QTest::newRow("UTF-8 cut off at a line end, another line edited")
        << QByteArray::fromHex("EFBBBF 61E381 0D0A 62") << QStringLiteral("line 2; type Z") << none
        << own << QByteArray::fromHex("EFBBBF 61E381 0D0A 5A62");
    QTest::newRow("UTF-8 cut off at a line end, that line edited")
        << QByteArray::fromHex("EFBBBF 61E381 0D0A 62") << QStringLiteral("line 1; end; type Z")
        << QStringList{QStringLiteral("読み込めなかったバイト (1行目)")} << own
        << QByteArray::fromHex("EFBBBF 61EFBFBDEFBFBD5A 0D0A 62");
    QTest::newRow("UTF-8 cut off, reopened as UTF-8, that line edited")
        << QByteArray::fromHex("E38182 0A 61E381 0D0A 62")
        << QStringLiteral("reopen utf8; line 2; end; type Z")
        << QStringList{QStringLiteral("読み込めなかったバイト (2行目)")} << own
        << QByteArray::fromHex("E38182 0A 61EFBFBDEFBFBD5A 0D0A 62");
    // An odd last byte of UTF-16 stays only while its line stays last.
    QTest::newRow("UTF-16 LE of odd length, line added")
        << QByteArray::fromHex("FFFE 4100 0D000A00 4200 43")
        << QStringLiteral("ctrl+end; enter; type x")
        << QStringList{QStringLiteral("読み込めなかったバイト (2行目)")} << own
        << QByteArray::fromHex("FFFE 4100 0D000A00 4200FDFF 0D000A00 7800");
    QTest::newRow("UTF-16 BE of odd length, line added")
        << QByteArray::fromHex("FEFF 0041 000D000A 0042 43")
        << QStringLiteral("ctrl+end; enter; type x")
        << QStringList{QStringLiteral("読み込めなかったバイト (2行目)")} << own
        << QByteArray::fromHex("FEFF 0041 000D000A 0042FFFD 000D000A 0078");
    QTest::newRow("UTF-16 LE of odd length, first line edited")
        << QByteArray::fromHex("FFFE 4100 0D000A00 4200 43") << QStringLiteral("type Q") << none
        << own << QByteArray::fromHex("FFFE 51004100 0D000A00 4200 43");
    // A lone CR is never written right before an LF.
    QTest::newRow("CR then LF lines, line 2 edited")
        << QByteArray::fromHex("61 0D 62 0A 0A 63") << QStringLiteral("line 2; end; type B") << none
        << own << QByteArray::fromHex("61 0D 6242 0A 0A 63");
    QTest::newRow("CR then LF lines, line 2 deleted")
        << QByteArray::fromHex("61 0D 62 0A 0A 63") << QStringLiteral("line 2; select line; delete")
        << none << own << QByteArray::fromHex("61 0D0A 0A 63");
    // Lines of equal text never trade bytes.
    QTest::newRow("twin deleted above its twin")
        << QByteArray::fromHex("ED40 0D0A FA5C 0D0A 41")
        << QStringLiteral("line 1; select line; delete") << none << own
        << QByteArray::fromHex("FA5C 0D0A 41");
    QTest::newRow("line deleted above a twin")
        << QByteArray::fromHex("41 0D0A ED40") << QStringLiteral("line 1; select line; delete")
        << none << own << QByteArray::fromHex("ED40");
    QTest::newRow("Enter at the start of a twin line")
        << QByteArray::fromHex("41 0A ED40 0A FA5C") << QStringLiteral("line 2; enter") << none
        << own << QByteArray::fromHex("41 0A 0A ED40 0A FA5C");
    QTest::newRow("Enter at the end of a twin line")
        << QByteArray::fromHex("41 0A ED40 0A FA5C") << QStringLiteral("line 2; end; enter") << none
        << own << QByteArray::fromHex("41 0A ED40 0A 0A FA5C");
    QTest::newRow("typed on a twin line and undone")
        << QByteArray::fromHex("ED40 0D0A 41") << QStringLiteral("end; type xy; undo") << none
        << own << QByteArray::fromHex("ED40 0D0A 41");
    QTest::newRow("twin line split and joined again, undone")
        << QByteArray::fromHex("ED40ED40 0D0A 41") << QStringLiteral("type x; undo; line 1; end")
        << none << own << QByteArray::fromHex("ED40ED40 0D0A 41");
    QTest::newRow("twin deleted after the word-wrap switch")
        << QByteArray::fromHex("ED40 0D0A FA5C 0D0A 41")
        << QStringLiteral("wrap; line 1; select line; delete") << none << own
        << QByteArray::fromHex("FA5C 0D0A 41");
    // A character counts as written only when its bytes read back as it.
    QTest::newRow("U+F86F in Shift-JIS")
        << QByteArray("a") << QStringLiteral("end; type \uF86F")
        << QStringList{QStringLiteral("\uF86F (U+F86F, 1行目)")} << own << QByteArray("a?");
    QTest::newRow("no-break space in Shift-JIS")
        << QByteArray("a") << QStringLiteral("end; type \u00A0")
        << QStringList{QStringLiteral("(U+00A0, 1行目)")} << own << QByteArray("a?");
    QTest::newRow("no-break space kept while another line is edited")
        << QByteArray::fromHex("EFBBBF 61C2A062 0A 63") << QStringLiteral("line 2; type Z") << none
        << own << QByteArray::fromHex("EFBBBF 61C2A062 0A 5A63");
    QTest::newRow("no-break space typed in UTF-8")
        << QByteArray::fromHex("EFBBBF 61") << QStringLiteral("end; type \u00A0") << none << own
        << QByteArray::fromHex("EFBBBF 61C2A0");
    // EUC-JP: the vendors' codes (① 髙) and JIS X 0212 (丂) stay on the
    // lines not edited; what EUC-JP lacks is asked about.
    const QByteArray eucJp = QByteArray::fromHex("C6FCCBDCB8ECA4CECAB8BECFA4C7A4B9A1A3 0A"
                                                 "C6F3B9D4CCDC 0A ADA1FCE2A4CEB9D4 0A 8FB0A1 0A");
    const QByteArray eucJpLine2 = QByteArray::fromHex("C6F3B9D4CCDC");
    const auto eucJpWith = [&](const char* line2) {
        QByteArray bytes = eucJp;
        return bytes.replace(eucJpLine2, QByteArray::fromHex(line2));
    };
    QTest::newRow("EUC-JP, kanji typed") << eucJp << QStringLiteral("line 2; end; type 追記")
                                         << none << own << eucJpWith("C6F3B9D4CCDCC4C9B5AD");
    QTest::newRow("EUC-JP, half-width katakana typed")
        << eucJp << QStringLiteral("line 2; end; type ｶ") << none << own
        << eucJpWith("C6F3B9D4CCDC8EB6");
    QTest::newRow("EUC-JP, NEC circled digit typed")
        << eucJp << QStringLiteral("line 2; end; type ①")
        << QStringList{QStringLiteral("を EUC-JP で保存すると、1 文字が \"?\" に変わります。\n"
                                      "① (U+2460, 2行目)")}
        << own << eucJpWith("C6F3B9D4CCDC3F");
    // ISO-2022-JP: every line not edited keeps its escape sequences, the
    // redundant ones too, and so do a line that leaves kanji on (漢) and
    // the next one, which relies on it (字).
    const QByteArray mail = QByteArray::fromHex(
        "1B2442376F4C3E1B28423A201B24422546253925481B2842 0D0A" // 件名: テスト
        "0D0A"
        "1B2442467C4B5C386C244E2561213C256B2447243921231B2842 0D0A" // 日本語のメールです。
        "1B24423441 0D0A"                                           // 漢
        "3B7A1B2842 0D0A"                                           // 字
        "1B2842616263 1B284A78 0D0A"                                // abcx
        "1B2442467339544C5C1B2842");                                // 二行目
    const QByteArray mailLastLine = QByteArray::fromHex("1B2442467339544C5C1B2842");
    const auto mailWith = [&](const QByteArray& from, const char* to) {
        QByteArray bytes = mail;
        return bytes.replace(from, QByteArray::fromHex(to));
    };
    QTest::newRow("ISO-2022-JP, kanji typed")
        << mail << QStringLiteral("line 7; end; type 追記") << none << own
        << mailWith(mailLastLine, "1B2442467339544C5C4449352D1B2842");
    QTest::newRow("ISO-2022-JP, typed on a line that leaves kanji on")
        << mail << QStringLiteral("line 4; end; type a") << none << own
        << mailWith(QByteArray::fromHex("1B24423441 0D0A"), "1B24423441 1B2842 61 1B2442 0D0A");
    QTest::newRow("ISO-2022-JP, half-width katakana typed")
        << mail << QStringLiteral("line 7; end; type ｶ")
        << QStringList{QStringLiteral("を ISO-2022-JP で保存すると、1 文字が \"?\" に変わります。\n"
                                      "ｶ (U+FF76, 7行目)")}
        << own << mailWith(mailLastLine, "1B2442467339544C5C1B28423F");
    QTest::newRow("ISO-2022-JP, NEC circled digit typed")
        << mail << QStringLiteral("line 1; end; type ①")
        << QStringList{QStringLiteral("① (U+2460, 1行目)")} << own
        << mailWith(QByteArray::fromHex("25481B2842 0D0A"), "25481B28423F 0D0A");
    // The set a line leaves on for the next one: the reproduction first (日本
    // then "abc" in JIS X 0201 Roman, whose 5C the next line reads as ¥).
    const QByteArray roman =
        QByteArray::fromHex("1B2442 467C4B5C 1B284A 616263 0A 5C646566 1B2842 0A");
    QTest::newRow("ISO-2022-JP, typed at the end of a line that leaves JIS X 0201 Roman on")
        << roman << QStringLiteral("line 1; end; type q") << none << own
        << QByteArray::fromHex("1B2442 467C4B5C 1B2842 61626371 1B284A 0A 5C646566 1B2842 0A");
    // Then every set, with "q" typed at the start of the line before the
    // one that leaves it on, of that line and of the line that relies on it.
    struct LeftOn {
        const char* set;
        const char* leaves; // the line that leaves the set on
        const char* relies; // the line that relies on it
        const char* leavesTyped;
        const char* reliesTyped;
        QStringList reliesAsks;
    };
    const QList<LeftOn> leftOn = {
        {"JIS X 0201 Roman", "1B2442 467C4B5C 1B284A 616263", "5C646566 1B2842",
         "71 1B2442 467C4B5C 1B2842 616263 1B284A", "71 5C646566 1B2842", none},
        {"half-width katakana", "41 1B2849", "3637 1B2842", "7141 1B2849", "1B2842 71 3F3F",
         QStringList{QStringLiteral("ｶ (U+FF76, 3行目)")}},
        {"JIS X 0208 after ESC $ @", "1B2440 3441", "3B7A 1B2842", "71 1B2442 3441",
         "1B2842 71 1B2442 3B7A 1B2842", none},
        {"JIS X 0208 after ESC $ B", "1B2442 3441", "3B7A 1B2842", "71 1B2442 3441",
         "1B2842 71 1B2442 3B7A 1B2842", none},
        {"ASCII", "1B2442 3441 1B2842", "5C", "71 1B2442 3441 1B2842", "715C", none},
    };
    for (const LeftOn& set : leftOn) {
        const auto file = [](const char* top, const char* leaves, const char* relies) {
            return QByteArray::fromHex(top) + '\n' + QByteArray::fromHex(leaves) + '\n' +
                   QByteArray::fromHex(relies) + QByteArray("\nend");
        };
        const QByteArray bytes = file("746F70", set.leaves, set.relies);
        QTest::addRow("ISO-2022-JP, %s left on, typed on the line before", set.set)
            << bytes << QStringLiteral("line 1; type q") << none << own
            << file("71746F70", set.leaves, set.relies);
        QTest::addRow("ISO-2022-JP, %s left on, typed on that line", set.set)
            << bytes << QStringLiteral("line 2; type q") << none << own
            << file("746F70", set.leavesTyped, set.relies);
        QTest::addRow("ISO-2022-JP, %s left on, typed on the line relying on it", set.set)
            << bytes << QStringLiteral("line 3; type q") << set.reliesAsks << own
            << file("746F70", set.leaves, set.reliesTyped);
    }
    QTest::newRow("ISO-2022-JP, yen typed")
        << mail << QStringLiteral("line 7; end; type ¥") << none << own
        << mailWith(mailLastLine, "1B2442467339544C5C1B284A5C1B2842");
    // A document cut to the text limit keeps the bytes of what it shows:
    // neither re-encoded (ED40 stays, no "?" for FF) nor with other line
    // ends. 上書き保存 asks for a name; over its own file it asks first.
    const QByteArray shown = QByteArray::fromHex("8790 0A ED40 0D 41 0D0A FF") +
                             QByteArray::fromHex("ED40").repeated(16375);
    const QByteArray cut = shown + QByteArray::fromHex("ED40").repeated(3625);
    QTest::newRow("cut document saved as another file")
        << cut << QString() << none << QStringLiteral("copy.txt") << shown;
    // The limit falls inside a surrogate pair: the pair is left out whole,
    // so the untouched text asks about nothing.
    const QByteArray pairCut = QByteArray(16382, 'a') + QByteArray::fromHex("F0A0AEB7 62");
    QTest::newRow("cut inside a surrogate pair, saved as another file")
        << pairCut << QString() << none << QStringLiteral("copy.txt") << QByteArray(16382, 'a');
    QTest::newRow("cut document saved over its own file")
        << cut << QStringLiteral("line 3; type Z")
        << QStringList{QStringLiteral("ファイルの残り 19％が失われます"),
                       QStringLiteral("はすでに存在します")}
        << own << QByteArray::fromHex("8790 0A ED40 0D 5A41 0D0A") + shown.sliced(9);
}

void tst_documentBytes::savedFileIsTheEditOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, steps);
    QFETCH(QStringList, questions);
    QFETCH(QString, savedAs);
    QFETCH(QByteArray, saved);
    MainWindowFixture f;
    f.window->show();
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), bytes);
    openFile(f, path);
    // A cut document's size message comes first.
    const qsizetype loadMessages = f.platform.messages.size();

    QVERIFY2(runSteps(f, steps), qPrintable(steps));
    answerDialog(f, files.path(savedAs));
    for (qsizetype i = 0; i < questions.size(); ++i)
        f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    trigger(f, "mnuFileSave");

    const QList<FakePlatform::Message> asked = f.platform.messages.sliced(loadMessages);
    QCOMPARE(asked.size(), questions.size());
    for (qsizetype i = 0; i < questions.size(); ++i) {
        QVERIFY2(asked[i].text.contains(questions[i]), qPrintable(asked[i].text));
        QCOMPARE(asked[i].defaultButton, MessageAnswer::No);
    }
    QCOMPARE(TestFolder::contentOf(files.path(savedAs)).toHex(' '), saved.toHex(' '));
    if (savedAs != QLatin1String("a.txt"))
        QCOMPARE(TestFolder::contentOf(path), bytes);
}

void tst_documentBytes::manyEditsKeepEveryUntouchedLine()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), twinLines(false));
    openFile(f, path);
    KanjiTextBox* box = f.textBox();
    for (int line = 1; line < 4200; line += 2) {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(box->document()->findBlockByNumber(line).position());
        box->setTextCursor(cursor);
        pressKey(box, Qt::Key_End);
        typeText(box, QStringLiteral("x"));
    }
    trigger(f, "mnuFileSave");
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(TestFolder::contentOf(path) == twinLines(true));
}

void tst_documentBytes::secondWindowSavingTheSameFileIsAsked()
{
    // Two programs have the file open; one saves, then the other, within
    // the same clock tick and with texts of the same size.
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("one\r\ntwo"));
    MainWindowFixture first;
    MainWindowFixture second;
    openFile(first, path);
    openFile(second, path);
    const QDateTime opened = QFileInfo(path).lastModified();

    // Each replaces one character: the file keeps its size.
    selectRange(first.textBox(), 0, 1);
    typeText(first.textBox(), QStringLiteral("O"));
    trigger(first, "mnuFileSave");
    QVERIFY(first.platform.messages.isEmpty());
    QCOMPARE(TestFolder::contentOf(path), QByteArray("One\r\ntwo"));
    // Within one tick of the file system's clock the file keeps the time it
    // had: as far as size and time tell, it did not change.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(opened, QFileDevice::FileModificationTime));
    }

    selectRange(second.textBox(), 5, 6);
    typeText(second.textBox(), QStringLiteral("T"));
    trigger(second, "mnuFileSave"); // answered いいえ, the default
    QCOMPARE(second.platform.messages.size(), 1);
    QCOMPARE(second.platform.messages[0].text,
             QStringLiteral("\"a.txt\" はこのプログラムの外で変更されています。上書きしますか？"));
    QCOMPARE(TestFolder::contentOf(path), QByteArray("One\r\ntwo"));
}

QTEST_MAIN(tst_documentBytes)
#include "tst_documentBytes.moc"
