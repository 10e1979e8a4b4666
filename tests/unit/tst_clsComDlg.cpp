/*
 * Unit tests for clsComDlg, run against a FakePlatform. Each test sets the dialog's properties and
 * then calls setAction. It then checks either the FileDialogRequest records the fake collected, or
 * the FileName and FilterIndex the dialog reports afterwards. Setting properties alone is expected
 * to ask nothing of the platform; only the open and save actions add a request. Answers queued in
 * fileDialogAnswers before setAction stand for what the user picked, so a test can check both the
 * confirmed run and the cancelled one.
 */
#include "platform/clsComDlg.h"
#include "support/FakePlatform.h"
#include "system/modComDlg.h"

#include <QTest>

#include <functional>

namespace {

// Type list in the pipe-separated form description|pattern|description|pattern. Several tests
// share it, so the filters the dialog hands over can be compared with QtNameFilters applied to the
// same text.
const QString TextFileTypes = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*");

// What a dialog that `setUp` prepared asks of the platform when it runs.
FileDialogRequest requestAfter(const std::function<void(clsComDlg&)>& setUp, std::int16_t action)
{
    // A fresh fake on each call, so the request list holds only what this one setAction asked.
    // Only the first request is returned.
    FakePlatform platform;
    clsComDlg dialog(platform);
    setUp(dialog);
    dialog.setAction(action);
    return platform.fileDialogRequests.value(0);
}

} // namespace

// For each slot ending in _data, QTest runs the slot of the same name once per row that slot adds.
class tst_clsComDlg : public QObject {
    Q_OBJECT

private slots:
    void convertsTheTypeList_data();
    void convertsTheTypeList();
    void handsThePropertiesToTheDialog();
    void splitsTheInitialPath_data();
    void splitsTheInitialPath();
    void flagsChooseTheExistenceChecks_data();
    void flagsChooseTheExistenceChecks();
    void confirmedRunGivesPathAndType();
    void cancelEmptiesFileNameAndKeepsType();
    void otherActionsRunNothing();
};

// Each description|pattern pair becomes "description (patterns)". A ";" between patterns becomes a
// blank, "*.*" becomes "*", a trailing description without a pattern is dropped, and an empty type
// list gives no filters at all.
void tst_clsComDlg::convertsTheTypeList_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("qtFilters");

    QTest::newRow("text and all files") << TextFileTypes
                                        << QStringList{QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(txt) (*.txt)"),
                                                       QStringLiteral("全てのﾌｧｲﾙ(*.*) (*)")};
    QTest::newRow("several patterns")
        << QStringLiteral("Logs|*.log;*.txt") << QStringList{QStringLiteral("Logs (*.log *.txt)")};
    QTest::newRow("name without pattern")
        << QStringLiteral("a|*.a|b") << QStringList{QStringLiteral("a (*.a)")};
    QTest::newRow("empty") << QString() << QStringList();
}

void tst_clsComDlg::convertsTheTypeList()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, qtFilters);
    QCOMPARE(QtNameFilters(filter), qtFilters);
}

// Every property is expected to reach the one request. The filter text is converted with
// QtNameFilters, the index goes over as set (2 stays 2), and FileName is split into folder and
// name.
void tst_clsComDlg::handsThePropertiesToTheDialog()
{
    FakePlatform platform;
    clsComDlg dialog(platform);
    dialog.setDialogTitle(QStringLiteral("入力ﾌｧｲﾙの選択"));
    dialog.setFilter(TextFileTypes);
    dialog.setFilterIndex(2);
    dialog.setFileName(QStringLiteral("/home/u/文書/a.csv"));
    dialog.setAction(clsComDlg::ActionOpen);

    QCOMPARE(platform.fileDialogRequests.size(), 1);
    const FileDialogRequest& request = platform.fileDialogRequests.constFirst();
    QCOMPARE(request.mode, FileDialogRequest::Mode::Open);
    QCOMPARE(request.title, QStringLiteral("入力ﾌｧｲﾙの選択"));
    QCOMPARE(request.filters, QtNameFilters(TextFileTypes));
    QCOMPARE(request.filterIndex, 2);
    QCOMPARE(request.initialFolder, QStringLiteral("/home/u/文書"));
    QCOMPARE(request.initialName, QStringLiteral("a.csv"));

    // Running the same dialog again with the save action adds a second request rather than
    // replacing the first, and its mode follows the action.
    dialog.setAction(clsComDlg::ActionSave);
    QCOMPARE(platform.fileDialogRequests.size(), 2);
    QCOMPARE(platform.fileDialogRequests.at(1).mode, FileDialogRequest::Mode::Save);
}

// A name with no separator leaves the folder empty, so the platform uses its default. A file in
// the root keeps "/" as its folder. Backslashes split like slashes, so "C:\dir\無題" gives "C:\dir"
// and "無題".
void tst_clsComDlg::splitsTheInitialPath_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty: default folder, no name") << QString() << QString() << QString();
    QTest::newRow("name alone: default folder") << "無題" << QString() << "無題";
    QTest::newRow("file in a folder") << "/home/u/a.txt"
                                      << "/home/u"
                                      << "a.txt";
    QTest::newRow("file in the root") << "/a.txt"
                                      << "/"
                                      << "a.txt";
    QTest::newRow("windows path") << "C:\\dir\\無題"
                                  << "C:\\dir"
                                  << "無題";
}

void tst_clsComDlg::splitsTheInitialPath()
{
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QString, name);

    // Uses the save action; the same split is expected whatever the mode.
    const FileDialogRequest request = requestAfter(
        [&](clsComDlg& dialog) { dialog.setFileName(fileName); }, clsComDlg::ActionSave);
    QCOMPARE(request.initialFolder, folder);
    QCOMPARE(request.initialName, name);
}

// The rows give raw flag values and the checks each is expected to switch on. The open value asks
// for both checks, the save value only for the path, and zero or the look-only combination for
// neither.
void tst_clsComDlg::flagsChooseTheExistenceChecks_data()
{
    using namespace modComDlg;
    QTest::addColumn<std::int32_t>("flags");
    QTest::addColumn<bool>("fileMustExist");
    QTest::addColumn<bool>("pathMustExist");

    QTest::newRow("open 0x281004") << std::int32_t(0x281004) << true << true;
    QTest::newRow("save 0x280804") << std::int32_t(0x280804) << false << true;
    QTest::newRow("none") << std::int32_t(0) << false << false;
    QTest::newRow("look only") << (OFN_LONGNAMES | OFN_EXPLORER | OFN_HIDEREADONLY) << false
                               << false;
}

void tst_clsComDlg::flagsChooseTheExistenceChecks()
{
    QFETCH(std::int32_t, flags);
    QFETCH(bool, fileMustExist);
    QFETCH(bool, pathMustExist);

    const FileDialogRequest request =
        requestAfter([&](clsComDlg& dialog) { dialog.setFlags(flags); }, clsComDlg::ActionOpen);
    QCOMPARE(request.fileMustExist, fileMustExist);
    QCOMPARE(request.pathMustExist, pathMustExist);
}

// The queued answer, "/home/u/b.log" with type 2, replaces both the FileName and the FilterIndex
// set before the run.
void tst_clsComDlg::confirmedRunGivesPathAndType()
{
    FakePlatform platform;
    platform.fileDialogAnswers.enqueue({QStringLiteral("/home/u/b.log"), 2});
    clsComDlg dialog(platform);
    dialog.setFilter(TextFileTypes);
    dialog.setFileName(QStringLiteral("/home/u/a.txt"));
    dialog.setFilterIndex(1);
    dialog.setAction(clsComDlg::ActionOpen);

    QCOMPARE(dialog.FileName(), QStringLiteral("/home/u/b.log"));
    QCOMPARE(dialog.FilterIndex(), 2);
}

// An answer with an empty path is a cancel. FileName becomes empty, while FilterIndex stays at 2
// even though the answer carries 1.
void tst_clsComDlg::cancelEmptiesFileNameAndKeepsType()
{
    FakePlatform platform;
    platform.fileDialogAnswers.enqueue({QString(), 1});
    clsComDlg dialog(platform);
    dialog.setFileName(QStringLiteral("/home/u/a.csv"));
    dialog.setFilterIndex(2);
    dialog.setAction(clsComDlg::ActionSave);

    QCOMPARE(dialog.FileName(), QString());
    QCOMPARE(dialog.FilterIndex(), 2);
}

// Actions 0, 3 and -1 must neither reach the platform nor change FileName.
void tst_clsComDlg::otherActionsRunNothing()
{
    FakePlatform platform;
    clsComDlg dialog(platform);
    dialog.setFileName(QStringLiteral("/home/u/a.txt"));
    for (const std::int16_t action : {std::int16_t(0), std::int16_t(3), std::int16_t(-1)})
        dialog.setAction(action);
    QVERIFY(platform.fileDialogRequests.isEmpty());
    QCOMPARE(dialog.FileName(), QStringLiteral("/home/u/a.txt"));
}

QTEST_MAIN(tst_clsComDlg)
#include "tst_clsComDlg.moc"
