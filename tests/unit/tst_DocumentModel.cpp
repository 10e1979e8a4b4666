// The document model: a save that is declined or fails leaves the document
// as it was, questions come before any write (a cut source, a file changed
// on disk, characters the encoding lacks), and codec failures are failures.
#include "document/DocumentModel.h"
#include "support/ChildProcess.h"
#include "support/FailingCodec.h"
#include "support/TestFolder.h"
#include "support/fileTimes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdio>

using Kind = DocumentModel::SaveQuestion::Kind;
using Outcome = DocumentModel::SaveOutcome;

namespace {

// Answers every question with `answer` and records what was asked.
struct ScriptedAnswers {
    bool answer = true;
    QList<DocumentModel::SaveQuestion> asked;

    DocumentModel::Asker asker()
    {
        return [this](const DocumentModel::SaveQuestion& question) {
            asked.append(question);
            return answer;
        };
    }
    QList<Kind> kinds() const
    {
        QList<Kind> result;
        for (const DocumentModel::SaveQuestion& question : asked)
            result.append(question.kind);
        return result;
    }
};

// A text typed into a new editor: lines without sources.
textDocument::EditorContent typed(const QString& text)
{
    return {textDocument::LinesOf(text), 0};
}

// The editor's lines as the document last left them, line `line` edited
// in place.
textDocument::EditorContent editedLine(const DocumentModel& document, qsizetype line,
                                       const QString& text)
{
    textDocument::EditorContent content = document.editorContent();
    content.lines[line].text = text;
    return content;
}

} // namespace

class tst_DocumentModel : public QObject {
    Q_OBJECT

private slots:
    void declinedOrFailedSaveKeepsTheDocument();
    void cutSourceIsAskedAboutFirst();
    void lossySaveDeclinedWritesNothing();
    void codecFailureIsAFailure();
    void unsavedChangesAreTheTextOrTheEncoding_data();
    void unsavedChangesAreTheTextOrTheEncoding();
    void saveOverACutSourceAsksFirst();
    void fileChangedOnDiskIsAskedAbout_data();
    void fileChangedOnDiskIsAskedAbout();
    void diskChangesAreJudgedByBytesAndIdentity_data();
    void diskChangesAreJudgedByBytesAndIdentity();
    void deletedFileIsAskedAbout();
    void ownFailedWriteIsNoChangeOnDisk();
    void secondInstanceSavingIsAsked();
    void filesAreToldApartByTheirBytes_data();
    void filesAreToldApartByTheirBytes();
    void sourcesOfAnotherVersionAreIgnored();
};

void tst_DocumentModel::declinedOrFailedSaveKeepsTheDocument()
{
    TestFolder files;
    const QString existing = files.file(QStringLiteral("a.txt"), QByteArray("old"));
    DocumentModel document;
    ScriptedAnswers no{false, {}};

    QCOMPARE(document.saveAs(existing, typed(QStringLiteral("new")), no.asker()),
             Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::Overwrite});
    QCOMPARE(document.path(), QString());
    QCOMPARE(TestFolder::contentOf(existing), QByteArray("old"));

    const QString unwritable = files.path(QStringLiteral("missing folder/b.txt"));
    QCOMPARE(document.saveAs(unwritable, typed(QStringLiteral("new")), no.asker()),
             Outcome::Failed);
    QCOMPARE(document.path(), QString());

    ScriptedAnswers yes;
    QCOMPARE(document.saveAs(existing, typed(QStringLiteral("new")), yes.asker()), Outcome::Saved);
    QCOMPARE(document.path(), existing);
    QCOMPARE(TestFolder::contentOf(existing), QByteArray("new"));
}

void tst_DocumentModel::cutSourceIsAskedAboutFirst()
{
    TestFolder files;
    const QByteArray original = QByteArray("y").repeated(32767);
    const QString path = files.file(QStringLiteral("big.txt"), original);
    DocumentModel document;
    QCOMPARE(document.open(path).shownPercent, std::optional<int>(50));
    QVERIFY(document.isCut());

    ScriptedAnswers no{false, {}};
    QCOMPARE(document.saveAs(path, typed(QStringLiteral("y")), no.asker()), Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::CutSource});
    QCOMPARE(no.asked[0].lostPercent, 50);
    QCOMPARE(TestFolder::contentOf(path), original);

    ScriptedAnswers yes;
    QCOMPARE(document.saveAs(path, typed(QStringLiteral("y")), yes.asker()), Outcome::Saved);
    QCOMPARE(yes.kinds(), (QList<Kind>{Kind::CutSource, Kind::Overwrite}));
    QVERIFY(!document.isCut());
}

void tst_DocumentModel::lossySaveDeclinedWritesNothing()
{
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("a\r\nb"));
    DocumentModel document;
    document.open(path);

    ScriptedAnswers no{false, {}};
    QCOMPARE(document.save(typed(QStringLiteral("a\nb〜")), no.asker()), Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::Lossy});
    QCOMPARE(no.asked[0].lost.size(), 1);
    QCOMPARE(no.asked[0].lost[0].codePoint, char32_t{0x301C});
    QCOMPARE(no.asked[0].lost[0].line, 2);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("a\r\nb"));

    // In UTF-8 the same text loses nothing and asks nothing.
    document.setEncoding(textEncoding::Encoding::Utf8);
    ScriptedAnswers yes;
    QCOMPARE(document.save(typed(QStringLiteral("a\nb〜")), yes.asker()), Outcome::Saved);
    QVERIFY(yes.asked.isEmpty());
    QCOMPARE(TestFolder::contentOf(path), QByteArray("a\r\nb\xE3\x80\x9C"));
}

void tst_DocumentModel::codecFailureIsAFailure()
{
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    const FailingCodec failing;
    DocumentModel document(failing);
    QCOMPARE(document.open(path).status, modStdLib::ReadStatus::Unreadable);
    QCOMPARE(document.path(), QString());

    ScriptedAnswers yes;
    QCOMPARE(document.saveAs(path, typed(QStringLiteral("text")), yes.asker()), Outcome::Failed);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("abc"));
    const QString fresh = files.path(QStringLiteral("b.txt"));
    QCOMPARE(document.saveAs(fresh, typed(QStringLiteral("text")), yes.asker()), Outcome::Failed);
    QVERIFY(!QFile::exists(fresh));
}

void tst_DocumentModel::unsavedChangesAreTheTextOrTheEncoding_data()
{
    using textEncoding::Encoding;
    QTest::addColumn<QByteArray>("file"); // empty: a new, untitled document
    QTest::addColumn<std::optional<Encoding>>("saveIn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("new, empty") << QByteArray() << std::optional<Encoding>() << QString() << false;
    QTest::newRow("new, typed") << QByteArray() << std::optional<Encoding>() << QStringLiteral("a")
                                << true;
    // Nothing to lose: an empty untitled document, whatever it is to be
    // saved in.
    QTest::newRow("new, UTF-8 chosen, empty")
        << QByteArray() << std::optional<Encoding>(Encoding::Utf8) << QString() << false;
    // Typed and taken back: the text is the file's.
    QTest::newRow("file, its text")
        << QByteArray("abc") << std::optional<Encoding>() << QStringLiteral("abc") << false;
    QTest::newRow("file, typed") << QByteArray("abc") << std::optional<Encoding>()
                                 << QStringLiteral("abcd") << true;
    QTest::newRow("file, line added")
        << QByteArray("abc") << std::optional<Encoding>() << QStringLiteral("abc\n") << true;
    QTest::newRow("file, UTF-8 with BOM chosen")
        << QByteArray("abc") << std::optional<Encoding>(Encoding::Utf8Bom) << QStringLiteral("abc")
        << true;
}

void tst_DocumentModel::unsavedChangesAreTheTextOrTheEncoding()
{
    QFETCH(QByteArray, file);
    QFETCH(std::optional<textEncoding::Encoding>, saveIn);
    QFETCH(QString, text);
    QFETCH(bool, unsaved);
    TestFolder files;
    DocumentModel document;
    if (!file.isEmpty())
        document.open(files.file(QStringLiteral("a.txt"), file));
    if (saveIn)
        document.setEncoding(*saveIn);
    QCOMPARE(document.hasUnsavedChanges(textDocument::LinesOf(text)), unsaved);
}

void tst_DocumentModel::saveOverACutSourceAsksFirst()
{
    TestFolder files;
    const QByteArray original = QByteArray("z").repeated(20000);
    const QString path = files.file(QStringLiteral("big.txt"), original);
    DocumentModel document;
    document.open(path);
    QVERIFY(document.isCut());

    // Every caller of save() gets the question, not only the window.
    ScriptedAnswers no{false, {}};
    QCOMPARE(document.save(document.editorContent(), no.asker()), Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::CutSource});
    QCOMPARE(no.asked[0].lostPercent, 19);
    QCOMPARE(TestFolder::contentOf(path), original);

    ScriptedAnswers yes;
    QCOMPARE(document.save(document.editorContent(), yes.asker()), Outcome::Saved);
    QCOMPARE(yes.kinds(), QList<Kind>{Kind::CutSource});
    QCOMPARE(TestFolder::contentOf(path), original.left(16383));
    QVERIFY(!document.isCut());
}

void tst_DocumentModel::fileChangedOnDiskIsAskedAbout_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("same size, modification time put back") << QStringLiteral("rewritten");
    QTest::newRow("replaced by another file of the same size") << QStringLiteral("replaced");
    QTest::newRow("removed and written again at once") << QStringLiteral("recreated");
    QTest::newRow("a byte changed in place") << QStringLiteral("in place");
    // Another file now, though with the same bytes: it is not the file
    // this document read.
    QTest::newRow("replaced by a copy of its bytes") << QStringLiteral("copy");
}

void tst_DocumentModel::fileChangedOnDiskIsAskedAbout()
{
    QFETCH(QString, change);
    TestFolder files;
    const QByteArray original("abc\r\ndef");
    const QByteArray other = change == QLatin1String("copy") ? original : QByteArray("xyz\r\ndef");
    const QString path = files.file(QStringLiteral("a.txt"), original);
    DocumentModel document;
    document.open(path);
    const QDateTime modified = QFileInfo(path).lastModified();

    if (change == QLatin1String("rewritten")) {
        files.file(QStringLiteral("a.txt"), other);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    } else if (change == QLatin1String("replaced") || change == QLatin1String("copy")) {
        const QString beside = files.file(QStringLiteral("b.txt"), other);
        QVERIFY(std::rename(QFile::encodeName(beside).constData(),
                            QFile::encodeName(path).constData()) == 0);
    } else if (change == QLatin1String("recreated")) {
        QVERIFY(QFile::remove(path));
        files.file(QStringLiteral("a.txt"), other);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write("x", 1) == 1);
    }
    const QByteArray onDisk = TestFolder::contentOf(path);
    QCOMPARE(onDisk.size(), original.size());

    ScriptedAnswers no{false, {}};
    QCOMPARE(document.save(editedLine(document, 1, QStringLiteral("DEF")), no.asker()),
             Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::ChangedOnDisk});
    QCOMPARE(TestFolder::contentOf(path), onDisk);
}

// What another program did to the file since it was read: a whole
// document knows its file's bytes, so a change of mode alone is none; a
// cut document never read them all, so its stamp decides, to the
// nanosecond, the time of the change of status included (the one trace of
// a write whose modification time was put back). A cut document is asked
// first about its own file, answered はい here; the other question いいえ.
void tst_DocumentModel::diskChangesAreJudgedByBytesAndIdentity_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QList<Kind>>("asked");

    const QList<Kind> none;
    const QList<Kind> changed{Kind::ChangedOnDisk};
    const QList<Kind> cutChanged{Kind::CutSource, Kind::ChangedOnDisk};
    QTest::newRow("mode changed") << QStringLiteral("mode") << false << none;
    QTest::newRow("mode changed, cut document") << QStringLiteral("mode") << true << cutChanged;
    QTest::newRow("written in place within the second")
        << QStringLiteral("same second") << false << changed;
    QTest::newRow("written in place within the second, cut document")
        << QStringLiteral("same second") << true << cutChanged;
    QTest::newRow("written, modification time put back exactly")
        << QStringLiteral("time put back") << false << changed;
    QTest::newRow("written, modification time put back exactly, cut document")
        << QStringLiteral("time put back") << true << cutChanged;
    QTest::newRow("nothing") << QString() << false << none;
    QTest::newRow("nothing, cut document") << QString() << true << QList<Kind>{Kind::CutSource};
}

void tst_DocumentModel::diskChangesAreJudgedByBytesAndIdentity()
{
    QFETCH(QString, change);
    QFETCH(bool, cut);
    QFETCH(QList<Kind>, asked);
    TestFolder files;
    // 16 384 characters: one more than the editor shows.
    const QByteArray original = cut ? QByteArray(16384, 'x') : QByteArray("abc\r\ndef");
    if (change == QLatin1String("same second"))
        fileTimes::waitForTheStartOfASecond();
    const QString path = files.file(QStringLiteral("a.txt"), original);
    DocumentModel document;
    document.open(path);
    QCOMPARE(document.isCut(), cut);
    const qint64 modified = fileTimes::modifiedNs(path);
    // A change now gets other times than the file's, but the second stays.
    fileTimes::waitForTheNextTick();

    if (change == QLatin1String("mode")) {
        TestFolder::setMode(path, 0600);
    } else if (change == QLatin1String("same second")) {
        // The last byte, beyond what a cut document shows.
        QVERIFY(fileTimes::writeInPlace(path, "y", original.size() - 1));
        QCOMPARE(fileTimes::modifiedNs(path) / 1'000'000'000, modified / 1'000'000'000);
    } else if (change == QLatin1String("time put back")) {
        QVERIFY(fileTimes::writeInPlace(path, "y", original.size() - 1));
        QVERIFY(fileTimes::setModifiedNs(path, modified));
    }
    QCOMPARE(fileTimes::modifiedNs(path) == modified, change != QLatin1String("same second"));
    const QByteArray onDisk = TestFolder::contentOf(path);

    QList<Kind> kinds;
    const auto ask = [&kinds](const DocumentModel::SaveQuestion& question) {
        kinds.append(question.kind);
        return question.kind == Kind::CutSource;
    };
    const textDocument::EditorContent edited =
        cut ? document.editorContent() : editedLine(document, 1, QStringLiteral("DEF"));
    const Outcome outcome = document.save(edited, ask);
    QCOMPARE(kinds, asked);
    if (asked.contains(Kind::ChangedOnDisk)) {
        QCOMPARE(outcome, Outcome::Declined);
        QCOMPARE(TestFolder::contentOf(path), onDisk);
    } else {
        QCOMPARE(outcome, Outcome::Saved);
        QCOMPARE(TestFolder::contentOf(path),
                 cut ? original.left(16383) : QByteArray("abc\r\nDEF"));
    }
}

// A file deleted by another program is not made again without a question,
// a whole or a cut document alike; a document opened under the name of a
// file that was never there makes it without one.
void tst_DocumentModel::deletedFileIsAskedAbout()
{
    for (const bool cut : {false, true}) {
        TestFolder files;
        const QString path =
            files.file(QStringLiteral("a.txt"), cut ? QByteArray(16384, 'x') : QByteArray("abc"));
        DocumentModel document;
        document.open(path);
        QCOMPARE(document.isCut(), cut);
        QVERIFY(QFile::remove(path));

        ScriptedAnswers no{false, {}};
        QCOMPARE(document.save(typed(QStringLiteral("new")), no.asker()), Outcome::Declined);
        QCOMPARE(no.kinds(), QList<Kind>{Kind::DeletedOnDisk});
        QVERIFY(!QFile::exists(path));

        ScriptedAnswers yes;
        QCOMPARE(document.save(typed(QStringLiteral("new")), yes.asker()), Outcome::Saved);
        QCOMPARE(yes.kinds(), QList<Kind>{Kind::DeletedOnDisk});
        QCOMPARE(TestFolder::contentOf(path), QByteArray("new"));
        // Written by the program: the next save asks nothing.
        ScriptedAnswers again;
        QCOMPARE(document.save(typed(QStringLiteral("newer")), again.asker()), Outcome::Saved);
        QVERIFY(again.asked.isEmpty());
    }

    TestFolder files;
    const QString never = files.path(QStringLiteral("b.txt"));
    DocumentModel document;
    QCOMPARE(document.open(never).status, modStdLib::ReadStatus::Missing);
    ScriptedAnswers no{false, {}};
    QCOMPARE(document.save(typed(QStringLiteral("made")), no.asker()), Outcome::Saved);
    QVERIFY(no.asked.isEmpty());
    QCOMPARE(TestFolder::contentOf(never), QByteArray("made"));
}

// A write of the program's own that failed and put the file's bytes back
// moved its times; the next save does not take that for another program's
// change. In a folder where no file can be made beside it, the file is
// written in place; past the file-size limit that write fails.
void tst_DocumentModel::ownFailedWriteIsNoChangeOnDisk()
{
    TestFolder files;
    const QByteArray original("abc\r\ndef");
    const QString path = files.file(QStringLiteral("a.txt"), original, 0666);
    DocumentModel document;
    document.open(path);
    fileTimes::waitForTheNextTick();
    TestFolder::setMode(files.root(), 0555);

    ChildConditions conditions = ChildConditions::asNobody();
    conditions.fileSizeLimit = original.size() + 2;
    const int result = RunInChild(conditions, [&document] {
        ScriptedAnswers no{false, {}};
        // Too large for the limit: the write fails and the old bytes go back.
        if (document.save(editedLine(document, 1, QStringLiteral("DEFGHIJKLM")), no.asker()) !=
            Outcome::Failed)
            return 10;
        if (!no.asked.isEmpty())
            return 11;
        if (document.save(editedLine(document, 1, QStringLiteral("DEF")), no.asker()) !=
            Outcome::Saved)
            return 20 + static_cast<int>(no.asked.size());
        return 0;
    });
    TestFolder::setMode(files.root(), 0777);
    QCOMPARE(result, 0);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("abc\r\nDEF"));
}

void tst_DocumentModel::secondInstanceSavingIsAsked()
{
    // Two programs have the same file open; both save within the same
    // second, texts of the same size.
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("one\r\ntwo"));
    DocumentModel first;
    DocumentModel second;
    first.open(path);
    second.open(path);

    ScriptedAnswers yes;
    QCOMPARE(first.save(editedLine(first, 0, QStringLiteral("ONE")), yes.asker()), Outcome::Saved);
    QVERIFY(yes.asked.isEmpty());
    QCOMPARE(TestFolder::contentOf(path), QByteArray("ONE\r\ntwo"));

    ScriptedAnswers no{false, {}};
    QCOMPARE(second.save(editedLine(second, 1, QStringLiteral("TWO")), no.asker()),
             Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::ChangedOnDisk});
    QCOMPARE(TestFolder::contentOf(path), QByteArray("ONE\r\ntwo"));

    // The first one, whose save the file is, saves again without a question.
    QCOMPARE(first.save(editedLine(first, 1, QStringLiteral("2")), yes.asker()), Outcome::Saved);
    QVERIFY(yes.asked.isEmpty());
    QCOMPARE(TestFolder::contentOf(path), QByteArray("ONE\r\n2"));
}

void tst_DocumentModel::filesAreToldApartByTheirBytes_data()
{
    QTest::addColumn<QByteArray>("onDisk"); // null: no file
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("holds");
    QTest::newRow("the same bytes") << QByteArray("abc") << QByteArray("abc") << true;
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << true;
    QTest::newRow("one byte other") << QByteArray("abd") << QByteArray("abc") << false;
    QTest::newRow("one byte more") << QByteArray("abcd") << QByteArray("abc") << false;
    QTest::newRow("one byte less") << QByteArray("ab") << QByteArray("abc") << false;
    QTest::newRow("no file") << QByteArray() << QByteArray("") << false;
}

void tst_DocumentModel::filesAreToldApartByTheirBytes()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(QByteArray, expected);
    QFETCH(bool, holds);
    TestFolder files;
    const QString path = onDisk.isNull() ? files.path(QStringLiteral("a.txt"))
                                         : files.file(QStringLiteral("a.txt"), onDisk);
    QCOMPARE(diskStamp::holds(path, expected), holds);
    QCOMPARE(diskStamp::stampOf(path).has_value(), !onDisk.isNull());
}

void tst_DocumentModel::sourcesOfAnotherVersionAreIgnored()
{
    // Lines whose sources refer to the file before a save are new lines
    // after it: no line is written from bytes it no longer stands for.
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray::fromHex("ED40 0D0A 41"));
    DocumentModel document;
    document.open(path);
    const textDocument::EditorContent before = document.editorContent();
    ScriptedAnswers yes;
    QCOMPARE(document.save(editedLine(document, 1, QStringLiteral("B")), yes.asker()),
             Outcome::Saved);
    QCOMPARE(TestFolder::contentOf(path), QByteArray::fromHex("ED40 0D0A 42"));
    QVERIFY(document.fileVersion() != before.fileVersion);

    QCOMPARE(document.save(before, yes.asker()), Outcome::Saved);
    QCOMPARE(TestFolder::contentOf(path), QByteArray::fromHex("FA5C 0D0A 41"));
}

QTEST_MAIN(tst_DocumentModel)
#include "tst_DocumentModel.moc"
