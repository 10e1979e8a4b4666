// The document model: a save that is declined or fails leaves the document
// as it was, questions come before any write, and codec failures are
// failures.
#include "document/DocumentModel.h"
#include "support/FailingCodec.h"
#include "support/TestFolder.h"

#include <QTest>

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

} // namespace

class tst_DocumentModel : public QObject {
    Q_OBJECT

private slots:
    void declinedOrFailedSaveKeepsTheDocument();
    void cutSourceIsAskedAboutFirst();
    void lossySaveDeclinedWritesNothing();
    void codecFailureIsAFailure();
    void unsavedChangesAreTheTextOrTheEncoding();
};

void tst_DocumentModel::declinedOrFailedSaveKeepsTheDocument()
{
    TestFolder files;
    const QString existing = files.file(QStringLiteral("a.txt"), QByteArray("old"));
    DocumentModel document;
    ScriptedAnswers no{false, {}};

    QCOMPARE(document.saveAs(existing, QStringLiteral("new"), no.asker()), Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::Overwrite});
    QCOMPARE(document.path(), QString());
    QCOMPARE(TestFolder::contentOf(existing), QByteArray("old"));

    const QString unwritable = files.path(QStringLiteral("missing folder/b.txt"));
    QCOMPARE(document.saveAs(unwritable, QStringLiteral("new"), no.asker()), Outcome::Failed);
    QCOMPARE(document.path(), QString());

    ScriptedAnswers yes;
    QCOMPARE(document.saveAs(existing, QStringLiteral("new"), yes.asker()), Outcome::Saved);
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
    QCOMPARE(document.saveAs(path, QStringLiteral("y"), no.asker()), Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::CutSource});
    QCOMPARE(no.asked[0].lostPercent, 50);
    QCOMPARE(TestFolder::contentOf(path), original);

    ScriptedAnswers yes;
    QCOMPARE(document.saveAs(path, QStringLiteral("y"), yes.asker()), Outcome::Saved);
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
    QCOMPARE(document.save(QStringLiteral("a\nb〜"), no.asker()), Outcome::Declined);
    QCOMPARE(no.kinds(), QList<Kind>{Kind::Lossy});
    QCOMPARE(no.asked[0].lost.size(), 1);
    QCOMPARE(no.asked[0].lost[0].codePoint, char32_t{0x301C});
    QCOMPARE(no.asked[0].lost[0].line, 2);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("a\r\nb"));

    // In UTF-8 the same text loses nothing and asks nothing.
    document.setEncoding(textEncoding::Encoding::Utf8);
    ScriptedAnswers yes;
    QCOMPARE(document.save(QStringLiteral("a\nb〜"), yes.asker()), Outcome::Saved);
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
    QCOMPARE(document.saveAs(path, QStringLiteral("text"), yes.asker()), Outcome::Failed);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("abc"));
    const QString fresh = files.path(QStringLiteral("b.txt"));
    QCOMPARE(document.saveAs(fresh, QStringLiteral("text"), yes.asker()), Outcome::Failed);
    QVERIFY(!QFile::exists(fresh));
}

void tst_DocumentModel::unsavedChangesAreTheTextOrTheEncoding()
{
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    DocumentModel document;
    QVERIFY(!document.hasUnsavedChanges(QString()));
    document.open(path);
    // The text is the file's: nothing to save.
    QVERIFY(!document.hasUnsavedChanges(QStringLiteral("abc")));
    QVERIFY(document.hasUnsavedChanges(QStringLiteral("abcd")));
    document.setEncoding(textEncoding::Encoding::Utf8Bom);
    QVERIFY(document.hasUnsavedChanges(QStringLiteral("abc")));
}

QTEST_MAIN(tst_DocumentModel)
#include "tst_DocumentModel.moc"
