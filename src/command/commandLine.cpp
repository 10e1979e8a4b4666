/*
 * Picks the mode from the first argument alone and runs the modes that need no window. modeOf
 * compares argv[1] with a fixed table of options. run makes a QCoreApplication, opens unbuffered
 * devices on standard output and error, and takes the arguments after the mode's option; it then
 * prints the help or version text, or hands the arguments to the check or the conversion. Help and
 * version return 0 when their whole text is written and 2 otherwise. helpText fills its
 * placeholders from the lists of targets, fixable categories and encoding names, so the help
 * follows those lists.
 */
#include "command/commandLine.h"

#include "command/commandOptions.h"
#include "command/runCheck.h"
#include "command/runConvert.h"
#include "document/encodingNames.h"
#include "system/DescriptorDevice.h"
#include "system/processSignals.h"
#include "system/systemPath.h"

#include <QCoreApplication>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

namespace commandLine {
namespace {

// Only the whole first argument is matched: "--check=x" or "-hv" is no mode and opens the editor,
// and "--help" and "-h" both give Help.
constexpr std::array<std::pair<const char*, Mode>, 5> Modes{{
    {"--help", Mode::Help},
    {"-h", Mode::Help},
    {"--version", Mode::Version},
    {"--check", Mode::Check},
    {"--convert", Mode::Convert},
}};

// Writes the text and tells whether all of it was written.
bool print(QIODevice& device, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure, and so does a failed one, since QIODevice::write then
    // returns -1, which equals no size.
    return device.write(bytes) == bytes.size();
}

// Files are read, decoded and written in pieces of a few MB, each
// allocated afresh. By default the C library maps every such block from
// the system anew and hands it back when it is freed, so each piece would
// take page faults for all its memory again (half the time of a
// conversion); kept in the heap, the blocks are reused.
void keepLargeBlocks()
{
    // Blocks up to 64 MB are taken from the heap instead of being mapped on their own; pieces of a
    // few MB fall well under this.
    constexpr int Largest = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, Largest);
    // Free memory at the top of the heap goes back to the system only past 256 MB, four times the
    // largest block, so freed pieces stay to be reused instead of being trimmed at once.
    mallopt(M_TRIM_THRESHOLD, 4 * Largest);
}

// Writes the help or version text to out. If not all of it got there, it writes a line to err
// naming the option and the device's error, and returns exit status 2.
int printOrFail(QIODevice& out, QIODevice& err, const char* option, const QString& text)
{
    if (print(out, text))
        return 0;
    print(err, QStringLiteral("quorvin %1: 出力を書き込めません（%2）。\n")
                   .arg(QLatin1String(option), out.errorString()));
    return 2;
}

} // namespace

// Only argv[1] decides: with no argument beyond the program's name, or with any other first
// argument, the editor opens, so "quorvin a.txt --check" is Editor.
Mode modeOf(int argc, const char* const* argv)
{
    if (argc < 2)
        return Mode::Editor;
    for (const auto& [option, mode] : Modes) {
        if (std::strcmp(argv[1], option) == 0)
            return mode;
    }
    return Mode::Editor;
}

int run(Mode mode, int argc, char** argv, const std::function<QString()>& version)
{
    // The application lives until run returns, so each mode below runs inside it.
    QCoreApplication app(argc, argv);
    // A file written past the size limit (ulimit -f) fails as any write
    // does, instead of ending the program.
    processSignals::IgnoreFileSizeSignal();
    DescriptorDevice out(STDOUT_FILENO);
    DescriptorDevice err(STDERR_FILENO);
    // Unbuffered, so each write goes to the descriptor at once and its result tells printOrFail
    // whether the bytes went out.
    out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Qt decodes the arguments as UTF-8 and loses the bytes that are not:
    // they are taken from argv as they are.
    const QStringList arguments = systemPath::arguments(argc, argv, 2);
    switch (mode) {
    case Mode::Editor:
        // Editor is not run here: it leaves the switch and gets exit status 2.
        break;
    case Mode::Help:
        return printOrFail(out, err, "--help", helpText());
    case Mode::Version:
        return printOrFail(out, err, "--version", version() + u'\n');
    case Mode::Check:
        // Set only for the modes that read and write files in pieces; help and version leave the
        // allocator as it is.
        keepLargeBlocks();
        return runCheck(arguments, out, err);
    case Mode::Convert:
        keepLargeBlocks();
        return runConvert(arguments, out, err);
    }
    return 2;
}

// Three placeholders are filled below: %1 with the check's targets, %2 with the categories --fix
// accepts and %3 with the encoding names, each joined with commas, so a new target, fix or
// encoding shows in the help without editing this text.
QString helpText()
{
    QStringList targets;
    for (const characterCategories::Target target : characterCategories::AllTargets)
        targets << characterCategories::targetIdentifier(target);
    return QStringLiteral(
               "使い方:\n"
               "  quorvin [ファイル]\n"
               "      エディタを開きます。ファイルを指定すると、それを開きます。\n"
               "  quorvin --check [オプション] ファイル|フォルダ...\n"
               "      文字チェック: 送り先で化ける文字、機種依存の文字、見分けにくい文字を\n"
               "      1 文字 1 行で示します。\n"
               "  quorvin --convert --to=文字コード --out=フォルダ [オプション] "
               "ファイル|フォルダ...\n"
               "      ファイルを別の文字コードに変換して、--out のフォルダに書きます。\n"
               "      元のファイルは変えません。\n"
               "  quorvin --help\n"
               "      この説明を表示します。\n"
               "  quorvin --version\n"
               "      バージョンを表示します。\n"
               "\n"
               "--check のオプション:\n"
               "  --target=送り先        %1\n"
               "                         （既定: cp932。cp932 = Windows, jis = JIS X 0208,\n"
               "                         mail = ISO-2022-JP, jisx0213 = Shift_JIS-2004, unicode = "
               "UTF-8）\n"
               "  --encoding=文字コード  ファイルの文字コード（既定: ファイルの内容から判定）\n"
               "  --verbose              飛ばしたファイルの名前を標準エラーに書きます\n"
               "\n"
               "--convert のオプション:\n"
               "  --to=文字コード        変換先の文字コード（必須）\n"
               "  --from=文字コード      ファイルの文字コード（既定: ファイルの内容から判定）\n"
               "  --fix=分類[,分類...]   変換の前に、その分類の文字を文字チェックの「直す」と\n"
               "                         同じに直します。分類: %2\n"
               "                         （cp932-jis-variant "
               "は変換先の文字コードで書ける形にします。\n"
               "                         utf-8 と utf-16 はどちらの形も書けるので、そのままです）\n"
               "  --line-ends=crlf|lf|keep  改行（既定: keep、ファイルのまま）\n"
               "  --bom, --no-bom        utf-8 と utf-16 の BOM を付ける、付けない\n"
               "                         （既定: 元のファイルに BOM があれば付けます）\n"
               "  --out=フォルダ         "
               "出力先（必須。なければ作ります）。指定したファイルは同じ名前で、\n"
               "                         "
               "フォルダの中のファイルはそのフォルダの中と同じパスで書きます\n"
               "  --verbose              "
               "書いたファイルと飛ばしたファイルの名前を標準エラーに書きます\n"
               "  書けない文字が 1 つでもあるファイルは書かずに、その文字を --check "
               "と同じ形で示します。\n"
               "  "
               "読み込めなかったバイト（U+"
               "FFFD）も書けない文字です。ファイルは一時ファイルに書いてから\n"
               "  名前を変えるので、書きかけのファイルは残りません。\n"
               "\n"
               "文字コード: %3（大文字と小文字は区別しません）\n"
               "値は --名前=値 とも --名前 値 "
               "とも書けます。どのオプションも一度だけ指定できます。\n"
               "\"--\" の後はすべてファイルです。--check の \"-\" は標準入力です。\n"
               "フォルダは、その中のファイルをサブフォルダの中まで、名前（バイト列）の順に読みます"
               "。\n"
               "フォルダの中のバイナリファイル（UTF-16 でないのに 0 のバイトがあるファイル）、\n"
               "シンボリックリンク、デバイスは飛ばします。指定したバイナリファイルはエラーです。\n"
               "\n"
               "出力（標準出力、UTF-8）:\n"
               "  FILE:LINE:COLUMN: U+XXXX<TAB>文字<TAB>分類[,分類...]\n"
               "      引っかかった文字（--convert では書けなかった文字）。LINE と COLUMN は 1 "
               "から、\n"
               "      COLUMN はコードポイントで数えます。17 "
               "個以上のコードポイントの並び（結合文字の\n"
               "      続く文字）は最初の 16 個を示し、\" +N\" で残りの数を添えます。\n"
               "  # file<TAB>FILE<TAB>文字コード<TAB>数<TAB>分類=数[,分類=数...]\n"
               "      --check: チェックしたファイルごとに、引っかかった文字の数と分類ごとの数\n"
               "  # file<TAB>FILE<TAB>文字コード<TAB>converted<TAB>出力ファイル\n"
               "  # file<TAB>FILE<TAB>文字コード<TAB>refused<TAB>書けない文字の数\n"
               "      --convert: "
               "読んだファイルごとに、変換したか、書けない文字のために書かなかったか\n"
               "  # 分類<TAB>数\n"
               "      --check の最後に、全部のファイルでの分類ごとの数\n"
               "  # converted<TAB>数  # refused<TAB>数  # skipped<TAB>数  # failed<TAB>数\n"
               "      --convert "
               "の最後に、変換した、書かなかった、飛ばした、エラーになったファイルの数\n"
               "  文字コードはファイルを読んだ文字コードで、BOM があれば \"+bom\" "
               "が付きます（utf-8+bom）。\n"
               "  FILE に制御文字、\"、\\、UTF-8 でないバイトがあるときは \"...\" で囲み、\\n \\t "
               "\\\" \\\\\n"
               "  と 3 桁の 8 進数 \\ooo で書きます（ls や git と同じ）。\n"
               "  エラーは標準エラーに書きます。\n"
               "\n"
               "終了コード:\n"
               "  0  --check: 引っかかった文字はありません。--convert: すべて変換しました\n"
               "  1  --check: 引っかかった文字があります。--convert: 書けない文字のために\n"
               "     書かなかったファイルがあります\n"
               "  2  読めない・書けないファイル、指定したバイナリファイル、オプションの誤り、\n"
               "     出力の書き込みの失敗（ほかのファイルは続けて処理します）\n")
        .arg(targets.join(QStringLiteral(", ")),
             commandOptions::fixableCategories().join(QStringLiteral(", ")),
             encodingNames::all().join(QStringLiteral(", ")));
}

} // namespace commandLine
