/*
 * Unit tests for the settings file: turning its text into a SettingsRecord, writing a record back
 * as bytes, building the file's path, loading with defaults, and saving without damaging the old
 * file. Data-driven slots feed raw bytes to ReadSettingsText and compare the result with a record
 * built from the defaults plus the expected changes. Byte-exact tests compare SettingsFileBytes
 * with literal files. Load and save tests each use a fresh temporary folder and place a file,
 * folder or pipe at the settings path. Checks that depend on permissions or file-size limits run
 * in a forked child, so dropped privileges and lowered limits never reach the test process.
 */
#include "settings/settingsFile.h"

#include "kanji/cp932.h"
#include "support/settingsFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <initializer_list>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Records appear in failure messages as the settings file they would write,
// followed by the sizes of all six preset slots (which the file leaves out
// for empty slots).
char* toString(const SettingsRecord& record)
{
    // The record is rendered by the writer under test and decoded back from code page 932, so a
    // failed QCOMPARE shows readable settings text rather than raw bytes.
    QString text = cp932::decode(settingsFile::SettingsFileBytes(record));
    // CR LF becomes LF so each setting prints as one line in the test log.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Sizes of all slots are added because the writer leaves out slots without a name, which would
    // otherwise hide a difference in their sizes.
    for (int slot = 0; slot < SettingsRecord::PresetSlots; ++slot)
        text += QStringLiteral("slot %1 sizes %2/%3\n")
                    .arg(slot)
                    .arg(record.FontSize_F[slot])
                    .arg(record.StFontSize_F[slot]);
    // QTest releases the returned string with delete[], so it must be a heap copy made by qstrdup,
    // not a pointer into the temporary QByteArray.
    return qstrdup(text.toUtf8().constData());
}

namespace {

// Lines of a settings file, each ended by CR LF, in code page 932.
QByteArray fileOf(std::initializer_list<const char*> lines)
{
    // Each line gets CR LF, the last one included, so {"[Settings]", "FontSize=24"} gives 12 + 13
    // = 25 bytes.
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    // The source literals are UTF-8 and are re-encoded so the bytes match what the program reads
    // and writes.
    return cp932::encode(text);
}

// What a successful read of a file gives: the defaults, the changes the
// file makes, and the format version.
SettingsRecord readRecord(const std::function<void(SettingsRecord&)>& change = {})
{
    // Version is set to 1.4 because any text passed through ReadSettingsText yields it, even text
    // with no section or with its own Version line (see the "no lines" and "the file's Version has
    // no effect" rows).
    SettingsRecord record = defaultSettings();
    record.Version = QStringLiteral("1.4");
    // An empty function leaves just the defaults plus the version.
    if (change)
        change(record);
    return record;
}

// The file the defaults write, line by line.
const QByteArray DefaultFile =
    QByteArrayLiteral("[Settings]\r\n"
                      "Version=\r\n"
                      "FontName=\x82\x6c\x82\x72 \x96\xbe\x92\xa9\r\n" // ＭＳ 明朝
                      "FontSize=120\r\n"
                      "StFontSize=10\r\n"
                      "ShortCutFlg=False\r\n"
                      "ImeFlg=True\r\n"
                      "EscFlg=False\r\n"
                      "AutoReturn=True\r\n"
                      "ViewCodeFlg=True\r\n"
                      "ViewFontFlg=False\r\n"
                      "ViewBigFlg=False\r\n"
                      "ViewFrontFlg=False\r\n"
                      "FileName=\r\n"
                      "Left=-1\r\n"
                      "Top=-1\r\n"
                      "Width=-1\r\n"
                      "Height=-1\r\n"
                      "State=0\r\n"
                      "BigLeft=-1\r\n"
                      "BigTop=-1\r\n"
                      "BigWidth=-1\r\n"
                      "BigHeight=-1\r\n"
                      "CheckFlg=False\r\n"
                      "CheckTarget=cp932\r\n"
                      "ListLeft=-1\r\n"
                      "ListTop=-1\r\n"
                      "ListWidth=-1\r\n"
                      "ListHeight=-1\r\n");

// The same file as the program wrote it before the character check's keys.
const QByteArray FileWithoutCheckKeys = DefaultFile.first(DefaultFile.indexOf("CheckFlg="));
// The same file as the program wrote it before the character table's keys.
const QByteArray FileWithoutListKeys = DefaultFile.first(DefaultFile.indexOf("ListLeft="));

// Reads a whole file for byte comparison.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A marker that no expected file contains makes a comparison fail visibly instead of matching
    // an empty result.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

// True only when the file opens and every byte is written; WriteOnly truncates any existing file
// first.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Calls chmod on the path in the file system's encoding and reports success.
bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// What stands at the settings file's path.
enum class InPlace { Nothing, File, Folder, Pipe };

// What keeps SaveSettings from writing, for every user.
enum class Obstacle { MissingFolder, ProtectedFile, FolderInPlace };

// Self keeps the test's own user; Nobody drops privileges only when the test runs as the
// superuser.
enum class RunAs { Self, Nobody };

// Runs the body in a forked child and returns its exit status, or -1 when
// it did not exit normally. As Nobody, a child started by the superuser
// first drops to the unprivileged user and group 65534, so that permission
// bits stop it as they stop any user; a child of an ordinary user already
// is one.
int runInChild(RunAs runAs, const std::function<int()>& body)
{
    // On fork failure the caller sees -1, the same as an abnormal child end.
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // The order is required: setgroups and setgid need privileges that setuid gives up, so
        // calling them after setuid would fail.
        if (runAs == RunAs::Nobody && ::geteuid() == 0) {
            constexpr uid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(99);
        }
        ::_exit(body());
    }
    int status = 0;
    // A child killed by a signal, for example by SIGXFSZ, gives -1, which no body returns.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    // Only the low eight bits of the body's result survive as the exit status.
    return WEXITSTATUS(status);
}

// Child exit statuses for SaveSettings' result.
constexpr int Saved = 0;
// Kept apart from 99 and -1 so a setup failure cannot pass for a refused save.
constexpr int NotSaved = 1;

// Turns SaveSettings' result into an exit status a forked child can report back.
int saveStatus(const SettingsRecord& record, const QString& folder)
{
    return settingsFile::SaveSettings(record, folder) ? Saved : NotSaved;
}

} // namespace

// QtTest runs each private slot as a test function, in declaration order, and a slot ending in
// _data supplies the rows for the slot of the same name.
class tst_settingsFile : public QObject {
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void writesDefaultsByteForByte();
    void olderFileGetsTheCheckKeysAppended();
    void olderFileGetsTheListKeysAppended();
    void writesEveryFieldByteForByte();
    void everyFieldSurvivesWritingAndReading();
    void buildsPath_data();
    void buildsPath();
    void storesOnlyFileNamesTheFileCanHold_data();
    void storesOnlyFileNamesTheFileCanHold();

    void loadSetsDefaultsBeforeTheFile();
    void loadWithoutUsableFileKeepsDefaults_data();
    void loadWithoutUsableFileKeepsDefaults();
    void loadReadsFileOfExactlyTheLimit();
    void unreadableFileKeepsDefaults();
    void saveReplacesLongerOldFileCompletely();
    void refusedSaveKeepsOldFile_data();
    void refusedSaveKeepsOldFile();
    void failedWriteKeepsOldFile();
    void readOnlyFolderKeepsOldFile();
};

// Rows pair the raw bytes of a file with the record ReadSettingsText should leave when started
// from the defaults.
void tst_settingsFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<SettingsRecord>("expected");

    using R = SettingsRecord&;
    // Text with no section line changes nothing, yet the read still sets the version.
    QTest::newRow("no lines") << QByteArray("x") << readRecord();
    // Keys before any [Settings] line are ignored.
    QTest::newRow("keys without a section") << fileOf({"FontSize=24"}) << readRecord();
    // The section line must match exactly; unlike keys, its letter case counts and a trailing
    // blank makes it another section.
    QTest::newRow("section line in small letters")
        << fileOf({"[settings]", "FontSize=24"}) << readRecord();
    QTest::newRow("section line with a blank")
        << fileOf({"[Settings] ", "FontSize=24"}) << readRecord();
    // Key names match in any letter case, and the preset suffix _F6 selects array index 5.
    QTest::newRow("keys in any letter case")
        << fileOf({"[Settings]", "fontsize=24", "FONTNAME=ＭＳ ゴシック", "fIlEnAmE=/tmp/a b.txt",
                   "fontname_f6=IPA明朝"})
        << readRecord([](R r) {
               r.FontSize = 24;
               r.FontName = QStringLiteral("ＭＳ ゴシック");
               r.FileName = QStringLiteral("/tmp/a b.txt");
               r.FontName_F[5] = QStringLiteral("IPA明朝");
           });
    // A key must start the line and be followed directly by "=", so each of these lines is unknown
    // and ignored.
    QTest::newRow("blank before the key or the =")
        << fileOf({"[Settings]", " FontSize=24", "FontSize =24", "FontSize\t=24"}) << readRecord();
    // The value is everything after the "=", blanks and tabs included.
    QTest::newRow("values are not trimmed")
        << fileOf({"[Settings]", "FontName= Font ", "FileName=\t"}) << readRecord([](R r) {
               r.FontName = QStringLiteral(" Font ");
               r.FileName = QStringLiteral("\t");
           });
    // An empty value replaces the default text with an empty one.
    QTest::newRow("empty text value")
        << fileOf({"[Settings]", "FontName="}) << readRecord([](R r) { r.FontName.clear(); });
    // Only lines ended by CR LF count, so the final FontSize=24 is dropped while StFontSize=12 is
    // read.
    QTest::newRow("last line without CR LF")
        << QByteArray("[Settings]\r\nStFontSize=12\r\nFontSize=24")
        << readRecord([](R r) { r.StFontSize = 12; });
    // LF alone ends no line, so the whole text is one line that is not a section line and nothing
    // is read; the CR row below works the same way.
    QTest::newRow("lines ended by LF alone")
        << QByteArray("[Settings]\nFontSize=24\n") << readRecord();
    QTest::newRow("lines ended by CR alone")
        << QByteArray("[Settings]\rFontSize=24\r") << readRecord();
    // A CR or LF that is not part of CR LF stays in the value: "a\r\r\n" gives "a\r".
    QTest::newRow("lone CR stays in the value")
        << QByteArray("[Settings]\r\nFontName=a\r\r\nFileName=b\nc\r\n") << readRecord([](R r) {
               r.FontName = QStringLiteral("a\r");
               r.FileName = QStringLiteral("b\nc");
           });
    // Lines before the section, including an empty one, are skipped.
    QTest::newRow("lines before the section")
        << fileOf({"FontSize=24", "", "[Settings]", "StFontSize=12"})
        << readRecord([](R r) { r.StFontSize = 12; });
    // Any other bracketed line, even a lone "[", stops reading until [Settings] appears again, so
    // StFontSize and EscFlg are ignored while Left=5 counts.
    QTest::newRow("other sections switch reading off, [Settings] on again")
        << fileOf({"[Settings]", "FontSize=24", "[Other]", "StFontSize=12", "[", "EscFlg=True",
                   "[Settings]", "Left=5"})
        << readRecord([](R r) {
               r.FontSize = 24;
               r.Left = 5;
           });
    // Each line overwrites the value before it, so FontSize ends at 48.
    QTest::newRow("lines in any order, the last of a key wins")
        << fileOf({"[Settings]", "Top=7", "FontSize=24", "FontSize=48", "Left=3"})
        << readRecord([](R r) {
               r.FontSize = 48;
               r.Top = 7;
               r.Left = 3;
           });
    // Keys match as whole names: StFontSize does not set FontSize, FontName_F1 not FontName, and
    // BigLeft not Left.
    QTest::newRow("keys that contain other keys")
        << fileOf({"[Settings]", "StFontSize=12", "FontName_F1=IPA明朝", "FontSize_F1=48",
                   "BigLeft=40", "BigHeight=50"})
        << readRecord([](R r) {
               r.StFontSize = 12;
               r.FontName_F[0] = QStringLiteral("IPA明朝");
               r.FontSize_F[0] = 48;
               r.BigLeft = 40;
               r.BigHeight = 50;
           });
    // Slots 0 and 7 are outside 1 to 6, "=5" has an empty key and "FontSize" has no "=", so none
    // of these lines changes anything.
    QTest::newRow("unknown keys and empty lines")
        << fileOf(
               {"[Settings]", "", "Colour=red", "FontName_F7=x", "FontName_F0=x", "=5", "FontSize"})
        << readRecord();
    QTest::newRow("slot 6") << fileOf({"[Settings]", "FontName_F6=IPAゴシック", "FontSize_F6=72",
                                       "StFontSize_F6=9"})
                            << readRecord([](R r) {
                                   r.FontName_F[5] = QStringLiteral("IPAゴシック");
                                   r.FontSize_F[5] = 72;
                                   r.StFontSize_F[5] = 9;
                               });
    // A slot's sizes are read even when it has no name, although the writer leaves such a slot
    // out.
    QTest::newRow("preset sizes without a name are read")
        << fileOf({"[Settings]", "FontSize_F2=48", "StFontSize_F2=12"}) << readRecord([](R r) {
               r.FontSize_F[1] = 48;
               r.StFontSize_F[1] = 12;
           });
    // Numbers are 16-bit signed, -32768 to 32767, and accept a leading sign and leading zeros;
    // "-0" gives 0.
    QTest::newRow("numbers at the ends of the range")
        << fileOf({"[Settings]", "Left=-32768", "Top=32767", "Width=+7", "Height=007", "State=-0"})
        << readRecord([](R r) {
               r.Left = -32768;
               r.Top = 32767;
               r.Width = 7;
               r.Height = 7;
               r.State = 0;
           });
    // Every later FontSize value is rejected, so the first value, 24, stands: out of range,
    // blank-padded, fractional, hexadecimal, full-width, empty or sign-only. The 20-digit
    // StFontSize leaves its default.
    QTest::newRow("a number that does not convert keeps the earlier value")
        << fileOf({"[Settings]", "FontSize=24", "FontSize=abc", "FontSize=", "FontSize=32768",
                   "FontSize=-32769", "FontSize= 5", "FontSize=5 ", "FontSize=1.5", "FontSize=-",
                   "FontSize=0x10", "FontSize=１２", "StFontSize=99999999999999999999"})
        << readRecord([](R r) { r.FontSize = 24; });
    // A flag takes True or False in any case, or a whole number where zero is false and any other
    // value true, even one far beyond 16 bits; so "-1", "+2" and 20 digits give true, "0" and "00"
    // false.
    QTest::newRow("flags") << fileOf({"[Settings]", "ImeFlg=false", "AutoReturn=0", "EscFlg=-1",
                                      "ViewFontFlg=tRuE", "ViewBigFlg=12345678901234567890",
                                      "ViewFrontFlg=00", "ShortCutFlg=+2"})
                           << readRecord([](R r) {
                                  r.ImeFlg = false;
                                  r.AutoReturn = false;
                                  r.EscFlg = true;
                                  r.ViewFontFlg = true;
                                  r.ViewBigFlg = true;
                                  r.ShortCutFlg = true;
                              });
    // Each later EscFlg value is rejected, so True from the first line stands, and ViewCodeFlg
    // keeps its default.
    QTest::newRow("a flag that does not convert keeps the earlier value")
        << fileOf({"[Settings]", "EscFlg=True", "EscFlg=yes", "EscFlg=", "EscFlg=False ",
                   "EscFlg=0.0", "ViewCodeFlg=off"})
        << readRecord([](R r) { r.EscFlg = true; });
    // The character check's keys follow the same letter-case rule as the others.
    QTest::newRow("the character check's keys")
        << fileOf({"[Settings]", "checkflg=True", "CheckTarget=jisx0213"}) << readRecord([](R r) {
               r.CheckFlg = true;
               r.CheckTarget = QStringLiteral("jisx0213");
           });
    // The List keys are names of their own, so only Left=7 changes Left.
    QTest::newRow("the character table's keys, which Left= and Top= do not take")
        << fileOf({"[Settings]", "listleft=12", "ListTop=-30", "ListWidth=800", "ListHeight=500",
                   "Left=7"})
        << readRecord([](R r) {
               r.ListLeft = 12;
               r.ListTop = -30;
               r.ListWidth = 800;
               r.ListHeight = 500;
               r.Left = 7;
           });
    QTest::newRow("the file's Version has no effect")
        << fileOf({"[Settings]", "Version=9.9"}) << readRecord();
    // Each byte that forms no code page 932 character decodes as U+FFFD.
    QTest::newRow("bytes that form no character")
        << QByteArray("[Settings]\r\nFontName=\x82\r\nFileName=a\xff\r\n") << readRecord([](R r) {
               r.FontName = QStringLiteral("\uFFFD");
               r.FileName = QStringLiteral("a\uFFFD");
           });
    // A first byte of a two-byte character just before CR LF gives one U+FFFD, and the CR LF still
    // ends the line, so FontSize=24 on the next line is read.
    QTest::newRow("a lead byte before the line end does not swallow it")
        << QByteArray("[Settings]\r\nFontName=\x81\r\nFontSize=24\r\n") << readRecord([](R r) {
               r.FontName = QStringLiteral("\uFFFD");
               r.FontSize = 24;
           });
}

// Starting from the defaults shows that ReadSettingsText changes only the fields its lines name,
// plus the version; a mismatch is printed through toString.
void tst_settingsFile::readsLines()
{
    QFETCH(QByteArray, file);
    QFETCH(SettingsRecord, expected);

    SettingsRecord record = defaultSettings();
    settingsFile::ReadSettingsText(file, record);
    QCOMPARE(record, expected);
}

// The default record must give DefaultFile exactly: key order, CR LF endings, an empty Version and
// no preset lines.
void tst_settingsFile::writesDefaultsByteForByte()
{
    QCOMPARE(settingsFile::SettingsFileBytes(defaultSettings()), DefaultFile);
}

// A file written before the character check existed reads as the
// defaults for it, and is written back with its two keys appended.
void tst_settingsFile::olderFileGetsTheCheckKeysAppended()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quorvin.ini"));
    // Guards that the slice really dropped every check key, so the values below come from the
    // defaults.
    QVERIFY(!FileWithoutCheckKeys.contains("Check"));
    QVERIFY(writeBytes(path, FileWithoutCheckKeys));

    // Starting from everyFieldSet shows that LoadSettings resets the record before reading the
    // file.
    SettingsRecord record = everyFieldSet();
    settingsFile::LoadSettings(record, folder.path());
    QCOMPARE(record.CheckFlg, false);
    QCOMPARE(record.CheckTarget, QStringLiteral("cp932"));

    QVERIFY(settingsFile::SaveSettings(record, folder.path()));
    // The old lines come back unchanged except Version, now 1.4, and the six newer keys follow
    // with their default values.
    QCOMPARE(readBytes(path),
             QByteArray(FileWithoutCheckKeys).replace("Version=\r\n", "Version=1.4\r\n") +
                 QByteArray("CheckFlg=False\r\nCheckTarget=cp932\r\n"
                            "ListLeft=-1\r\nListTop=-1\r\nListWidth=-1\r\nListHeight=-1\r\n"));
}

// A file written before the character table existed reads as the defaults
// for its window, and is written back with the window's four keys appended.
void tst_settingsFile::olderFileGetsTheListKeysAppended()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quorvin.ini"));
    // The check values are changed so that the assertions below can only pass if they are read
    // from the file.
    const QByteArray older = QByteArray(FileWithoutListKeys)
                                 .replace("CheckFlg=False", "CheckFlg=True")
                                 .replace("CheckTarget=cp932", "CheckTarget=mail");
    QVERIFY(!older.contains("List"));
    QVERIFY(writeBytes(path, older));

    SettingsRecord record = everyFieldSet();
    settingsFile::LoadSettings(record, folder.path());
    QCOMPARE(record.CheckFlg, true);
    QCOMPARE(record.CheckTarget, QStringLiteral("mail"));
    // The missing List keys leave their default of -1.
    QCOMPARE(record.ListLeft, std::int16_t{-1});
    QCOMPARE(record.ListTop, std::int16_t{-1});
    QCOMPARE(record.ListWidth, std::int16_t{-1});
    QCOMPARE(record.ListHeight, std::int16_t{-1});

    // Non-default values show that the new keys are written from the record at the end of the
    // file.
    record.ListLeft = 30;
    record.ListTop = -8;
    record.ListWidth = 640;
    record.ListHeight = 360;
    QVERIFY(settingsFile::SaveSettings(record, folder.path()));
    QCOMPARE(readBytes(path),
             QByteArray(older).replace("Version=\r\n", "Version=1.4\r\n") +
                 QByteArray("ListLeft=30\r\nListTop=-8\r\nListWidth=640\r\nListHeight=360\r\n"));
}

void tst_settingsFile::writesEveryFieldByteForByte()
{
    SettingsRecord record = everyFieldSet();
    // Slots without a name write no lines, whatever their sizes.
    for (const int slot : {1, 2, 3, 4}) {
        record.FontName_F[slot].clear();
        // A size of 99 would appear in the expected file if an unnamed slot wrote any line.
        record.FontSize_F[slot] = 99;
    }
    // A trailing blank in a preset name is written as is, like the one in FontName.
    record.FontName_F[5] = QStringLiteral("Ｆ６ ");

    // Order: the main keys, then the three keys of each named slot in slot order, then the check
    // keys, then the List keys.
    const QByteArray expected = fileOf({
        "[Settings]",
        "Version=1.4",
        "FontName=ＭＳ ゴシック ",
        "FontSize=480",
        "StFontSize=18",
        "ShortCutFlg=True",
        "ImeFlg=False",
        "EscFlg=True",
        "AutoReturn=False",
        "ViewCodeFlg=False",
        "ViewFontFlg=True",
        "ViewBigFlg=True",
        "ViewFrontFlg=True",
        "FileName=/home/花子/メモ 1.txt",
        "Left=-32768",
        "Top=32767",
        "Width=600",
        "Height=300",
        "State=2",
        "BigLeft=1000",
        "BigTop=-20",
        "BigWidth=250",
        "BigHeight=260",
        "FontName_F1=IPA明朝 1",
        "FontSize_F1=14",
        "StFontSize_F1=8",
        "FontName_F6=Ｆ６ ",
        "FontSize_F6=19",
        "StFontSize_F6=13",
        "CheckFlg=True",
        "CheckTarget=mail",
        "ListLeft=-5",
        "ListTop=40",
        "ListWidth=700",
        "ListHeight=420",
    });
    QCOMPARE(settingsFile::SettingsFileBytes(record), expected);
    QVERIFY(!expected.startsWith("\xef\xbb\xbf"));
}

// The reader starts from the defaults, so any field the writer leaves out or the reader misses
// shows up as a default in the comparison.
void tst_settingsFile::everyFieldSurvivesWritingAndReading()
{
    const SettingsRecord written = everyFieldSet();
    SettingsRecord read = defaultSettings();
    settingsFile::ReadSettingsText(settingsFile::SettingsFileBytes(written), read);
    QCOMPARE(read, written);
}

// The fixed file name is joined to the folder, adding a separator only when the folder does not
// already end in one.
void tst_settingsFile::buildsPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");

    QTest::newRow("folder") << QStringLiteral("/opt/quorvin")
                            << QStringLiteral("/opt/quorvin/Quorvin.ini");
    QTest::newRow("folder ending in /")
        << QStringLiteral("/opt/quorvin/") << QStringLiteral("/opt/quorvin/Quorvin.ini");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/Quorvin.ini");
    // A trailing backslash counts as a separator, so these folders get no extra "/".
    QTest::newRow("drive root") << QStringLiteral("C:\\") << QStringLiteral("C:\\Quorvin.ini");
    QTest::newRow("folder ending in \\")
        << QStringLiteral("C:\\Tools\\") << QStringLiteral("C:\\Tools\\Quorvin.ini");
}

void tst_settingsFile::buildsPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);

    QCOMPARE(settingsFile::SettingsFilePath(folder), path);
}

void tst_settingsFile::loadSetsDefaultsBeforeTheFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("Quorvin.ini")),
                       fileOf({"[Settings]", "FontSize=24"})));

    // The result equals the defaults plus the file's one change, so every field set beforehand was
    // reset before the file was read.
    SettingsRecord record = everyFieldSet();
    settingsFile::LoadSettings(record, folder.path());
    QCOMPARE(record, readRecord([](SettingsRecord& r) { r.FontSize = 24; }));
}

// In each case LoadSettings must leave exactly defaultSettings, with the version unset, unlike any
// successful read.
void tst_settingsFile::loadWithoutUsableFileKeepsDefaults_data()
{
    QTest::addColumn<InPlace>("inPlace");
    QTest::addColumn<QByteArray>("file");

    const QByteArray valid = fileOf({"[Settings]", "FontSize=24"});
    QTest::newRow("no file") << InPlace::Nothing << QByteArray();
    // An empty file gives the defaults with no version, unlike empty text passed straight to
    // ReadSettingsText.
    QTest::newRow("empty file") << InPlace::File << QByteArray("");
    // The valid keys come first and are padded with filler to 32768 bytes; the file is refused as
    // a whole rather than read in part.
    QTest::newRow("32 768 bytes") << InPlace::File << valid + QByteArray(32768 - valid.size(), 'x');
    QTest::newRow("a folder") << InPlace::Folder << QByteArray();
    // Opening a pipe would wait for a writer for ever.
    QTest::newRow("a named pipe") << InPlace::Pipe << QByteArray();
}

void tst_settingsFile::loadWithoutUsableFileKeepsDefaults()
{
    QFETCH(InPlace, inPlace);
    QFETCH(QByteArray, file);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quorvin.ini"));
    switch (inPlace) {
    case InPlace::Nothing:
        break;
    case InPlace::File:
        QVERIFY(writeBytes(path, file));
        break;
    case InPlace::Folder:
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Quorvin.ini")));
        break;
    case InPlace::Pipe:
        // A FIFO at the path, which nothing ever writes to.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    }

    SettingsRecord record = everyFieldSet();
    settingsFile::LoadSettings(record, folder.path());
    // Version still at its default shows that no read took place.
    QCOMPARE(record, defaultSettings());
}

void tst_settingsFile::loadReadsFileOfExactlyTheLimit()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Filler before the section, then the line that counts at the very end.
    const QByteArray last = fileOf({"[Settings]", "FontSize=24"});
    // last is 25 bytes, so the filler is 32740 'x' bytes plus CR LF, and the file is 32767 bytes,
    // one below the size that is refused.
    const QByteArray filler = QByteArray(32767 - last.size() - 2, 'x') + "\r\n";
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("Quorvin.ini")), filler + last));

    // A default-constructed record is enough because LoadSettings resets it first.
    SettingsRecord record;
    settingsFile::LoadSettings(record, folder.path());
    QCOMPARE(record, readRecord([](SettingsRecord& r) { r.FontSize = 24; }));
}

void tst_settingsFile::unreadableFileKeepsDefaults()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quorvin.ini"));
    QVERIFY(writeBytes(path, fileOf({"[Settings]", "FontSize=24"})));
    // The folder stays searchable so the file is reached, and mode 0000 makes opening it fail for
    // the unprivileged child.
    QVERIFY(setMode(folder.path(), 0755));
    QVERIFY(setMode(path, 0000));

    const SettingsRecord expected = defaultSettings();
    // The child cannot report through QCOMPARE, so its comparison comes back as exit status 0 or
    // 1.
    const int status = runInChild(RunAs::Nobody, [&] {
        SettingsRecord record = everyFieldSet();
        settingsFile::LoadSettings(record, folder.path());
        return record == expected ? 0 : 1;
    });
    QCOMPARE(status, 0);
}

void tst_settingsFile::saveReplacesLongerOldFileCompletely()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quorvin.ini"));
    // The old file is longer than the new one and ends with a foreign section, so any leftover
    // tail would show in the comparisons below.
    QVERIFY(writeBytes(path, settingsFile::SettingsFileBytes(everyFieldSet()) +
                                 fileOf({"[Other]", "Key=1"})));

    QVERIFY(settingsFile::SaveSettings(defaultSettings(), folder.path()));
    QCOMPARE(readBytes(path), DefaultFile);

    SettingsRecord record = everyFieldSet();
    settingsFile::LoadSettings(record, folder.path());
    // Reading back gives the defaults with the version set, so nothing of the old file or its
    // extra section survived.
    QCOMPARE(record, readRecord());
    // Nothing but the settings file is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Quorvin.ini")});
}

void tst_settingsFile::refusedSaveKeepsOldFile_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<int>("fileMode");

    // These hold for every user, the superuser included.
    QTest::newRow("missing folder") << Obstacle::MissingFolder << 0;
    QTest::newRow("read-only file") << Obstacle::ProtectedFile << 0444;
    QTest::newRow("file without any permission") << Obstacle::ProtectedFile << 0000;
    QTest::newRow("a folder of that name") << Obstacle::FolderInPlace << 0;
}

void tst_settingsFile::refusedSaveKeepsOldFile()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(int, fileMode);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quorvin.ini"));
    const QByteArray old = fileOf({"[Settings]", "FontSize=24"});
    // Every obstacle except the missing folder saves into the real temporary folder.
    QString target = folder.path();
    switch (obstacle) {
    case Obstacle::MissingFolder:
        // The folder named here is never created.
        target = folder.filePath(QStringLiteral("missing"));
        break;
    case Obstacle::ProtectedFile:
        QVERIFY(writeBytes(path, old));
        QVERIFY(setMode(path, static_cast<mode_t>(fileMode)));
        break;
    case Obstacle::FolderInPlace:
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Quorvin.ini")));
        break;
    }

    // Each obstacle must make SaveSettings report failure.
    QVERIFY(!settingsFile::SaveSettings(defaultSettings(), target));
    switch (obstacle) {
    case Obstacle::MissingFolder:
        // A refused save must not create the missing folder.
        QVERIFY(!QFileInfo::exists(target));
        break;
    case Obstacle::ProtectedFile:
        // Read permission is restored first so readBytes can compare the untouched contents.
        QVERIFY(setMode(path, 0644));
        QCOMPARE(readBytes(path), old);
        break;
    case Obstacle::FolderInPlace:
        // The folder that stands in place of the file must still be there.
        QVERIFY(QFileInfo(path).isDir());
        break;
    }
}

void tst_settingsFile::failedWriteKeepsOldFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quorvin.ini"));
    const QByteArray old = fileOf({"[Settings]", "FontSize=24"});
    QVERIFY(writeBytes(path, old));

    // The child may write no file beyond 64 bytes, so the write of the new
    // contents fails part-way, as on a full disk.
    const int status = runInChild(RunAs::Self, [&] {
        // With SIGXFSZ ignored, going past the limit makes the write fail with an error; otherwise
        // the signal would kill the child and runInChild would return -1 instead of NotSaved.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are both 64 bytes, less than the file everyFieldSet writes and
        // more than the 25-byte old file.
        const rlimit limit{64, 64};
        // 99 distinguishes a limit that could not be set from a refused save.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 99;
        return saveStatus(everyFieldSet(), folder.path());
    });
    QCOMPARE(status, NotSaved);
    QCOMPARE(readBytes(path), old);
    // The failed save leaves no partial or temporary file beside the old one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Quorvin.ini")});
}

void tst_settingsFile::readOnlyFolderKeepsOldFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quorvin.ini"));
    const QByteArray old = fileOf({"[Settings]", "FontSize=24"});
    QVERIFY(writeBytes(path, old));
    // The file itself is writable by anyone, so only the read-only folder stands in the way of the
    // save.
    QVERIFY(setMode(path, 0666));
    QVERIFY(setMode(folder.path(), 0555));

    const int status =
        runInChild(RunAs::Nobody, [&] { return saveStatus(defaultSettings(), folder.path()); });
    // The folder mode is restored before the checks, because a failing QCOMPARE returns at once
    // and QTemporaryDir must still be able to remove the folder.
    QVERIFY(setMode(folder.path(), 0755));
    QCOMPARE(status, NotSaved);
    QCOMPARE(readBytes(path), old);
}

// Rows pair a file name with whether FileName should take it.
void tst_settingsFile::storesOnlyFileNamesTheFileCanHold_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("stored");

    QTest::newRow("plain") << QStringLiteral("/home/u/a.txt") << true;
    QTest::newRow("Japanese and blanks") << QStringLiteral("/home/u/メモ 一.txt") << true;
    QTest::newRow("half-width katakana") << QStringLiteral("/tmp/ｶﾅ.txt") << true;
    // Names with CR or LF are refused, as are names with characters code page 932 cannot encode.
    QTest::newRow("LF") << QStringLiteral("/tmp/a\nFontSize=99.txt") << false;
    QTest::newRow("CR") << QStringLiteral("/tmp/a\rb.txt") << false;
    QTest::newRow("CR LF") << QStringLiteral("/tmp/a\r\n[Settings]\r\nb.txt") << false;
    QTest::newRow("𠮷, not in code page 932") << QString::fromUcs4(U"/tmp/\U00020BB7.txt") << false;
    QTest::newRow("é, not in code page 932") << QStringLiteral("/tmp/café.txt") << false;
}

// The name of a file just written becomes FileName only when the settings
// file gives it back unchanged; otherwise the previous name stays, and no
// line of the name reaches the file.
void tst_settingsFile::storesOnlyFileNamesTheFileCanHold()
{
    QFETCH(QString, path);
    QFETCH(bool, stored);

    SettingsRecord record = defaultSettings();
    record.FileName = QStringLiteral("/before.txt");
    // StoreFileName either takes the new name or leaves "/before.txt" in place.
    settingsFile::StoreFileName(record, path);
    QCOMPARE(record.FileName, stored ? path : QStringLiteral("/before.txt"));
    // SettingsFileCanHold must give the same answer StoreFileName acted on.
    QCOMPARE(settingsFile::SettingsFileCanHold(path), stored);

    SettingsRecord reread = defaultSettings();
    // A write and re-read must return FileName unchanged, and an unchanged FontSize shows that no
    // line of the name injected another key.
    settingsFile::ReadSettingsText(settingsFile::SettingsFileBytes(record), reread);
    QCOMPARE(reread.FileName, record.FileName);
    QCOMPARE(reread.FontSize, record.FontSize);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object, so the tests use no
// event loop.
QTEST_APPLESS_MAIN(tst_settingsFile)
#include "tst_settingsFile.moc"
