// The character table (文字一覧): building the table of a selection of
// 16 383 characters (the most the editor shows of a file), as the window
// does once the user pauses:
//   - a letter from a Windows file, read through the document layer, so
//     that the table asks the file's bytes of every row (﨑 stored as
//     ED 95 on every line makes every line a line whose bytes differ from
//     the characters' codes);
//   - the same text typed (no file bytes);
//   - 16 383 different characters (every kanji of code page 932 and then
//     some), the most rows such a selection can have;
// and, for scale, the whole of a pasted text of 1 000 000 characters.
#include "benchRatios.h"
#include "document/fileBytes.h"
#include "document/textDocument.h"
#include "inspector/characterCategories.h"
#include "kanji/cp932.h"
#include "rules/characterList.h"

#include <QByteArray>
#include <QString>

namespace {

constexpr qsizetype SelectionCharacters = 16383;

// A line of a letter; {saki} is 﨑, which the file holds as ED 95.
const QString LetterLine =
    QStringLiteral("山{saki}様、打ち合わせの件、ASCII text and 漢字かな交じり文。①ｶﾞｲﾄﾞ髙橋～");

QString letter(qsizetype characters)
{
    const QString line = QString(LetterLine).replace(QLatin1String("{saki}"), QStringLiteral("﨑"));
    QString text;
    while (text.size() < characters)
        text += line + QLatin1Char('\n');
    text.truncate(characters);
    return text;
}

// The letter's bytes as a Windows file holds them: 﨑 as ED 95, CR LF.
QByteArray letterFile(qsizetype characters)
{
    const QStringList lines = letter(characters).split(QLatin1Char('\n'));
    QByteArray bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList parts = lines[i].split(u'﨑');
        for (qsizetype k = 0; k < parts.size(); ++k) {
            if (k > 0)
                bytes += QByteArray::fromHex("ED95");
            bytes += cp932::encode(parts[k]);
        }
        if (i + 1 < lines.size())
            bytes += "\r\n";
    }
    return bytes;
}

// Characters that are all different: the BMP's ideographs from U+4E00 on.
QString distinct(qsizetype characters)
{
    QString text;
    for (char16_t unit = 0x4E00; text.size() < characters; ++unit) {
        text += QChar(unit);
        if (text.size() % 60 == 59)
            text += QLatin1Char('\n');
    }
    return text;
}

characterList::Source sourceOf(const QList<textDocument::EditorLine>& lines)
{
    characterList::Source source;
    source.lines.lines = lines;
    source.scope = characterList::wholeText(lines);
    source.scope.selection = true;
    source.target = characterCategories::Target::Mail;
    return source;
}

void report(benchmark::State& state, const characterList::Table& table)
{
    state.counters["rows"] = static_cast<double>(table.rows.size());
    state.counters["characters"] = static_cast<double>(table.characters);
}

void BM_TableOfAWindowsFile(benchmark::State& state)
{
    const std::optional<textDocument::DocumentFile> file =
        textDocument::ReadBytes(letterFile(SelectionCharacters), textEncoding::Encoding::ShiftJis);
    if (!file)
        qFatal("the letter does not read");
    characterList::Source source = sourceOf(file->editorLines());
    characterList::Table table;
    for (auto _ : state) {
        // A new lookup each time, as every rebuild makes one.
        fileBytes::Lookup lookup(*file, 1);
        source.lines.fileVersion = 1;
        source.fileBytes = &lookup;
        table = characterList::build(source);
        benchmark::DoNotOptimize(table);
    }
    report(state, table);
}
BENCHMARK(BM_TableOfAWindowsFile)->Unit(benchmark::kMillisecond);

// Arguments: the characters of the text.
void BM_TableOfATypedText(benchmark::State& state)
{
    const characterList::Source source = sourceOf(textDocument::LinesOf(letter(state.range(0))));
    characterList::Table table;
    for (auto _ : state) {
        table = characterList::build(source);
        benchmark::DoNotOptimize(table);
    }
    report(state, table);
}
BENCHMARK(BM_TableOfATypedText)
    ->Arg(SelectionCharacters)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_TableOfDistinctCharacters(benchmark::State& state)
{
    const characterList::Source source =
        sourceOf(textDocument::LinesOf(distinct(SelectionCharacters)));
    characterList::Table table;
    for (auto _ : state) {
        table = characterList::build(source);
        benchmark::DoNotOptimize(table);
    }
    report(state, table);
}
BENCHMARK(BM_TableOfDistinctCharacters)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The check's table of facts is built at its first use, once a run.
    characterCategories::factsOf(u'あ');
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"BM_TableOfAWindowsFile", "BM_TableOfATypedText/16383"}},
                         "A Windows file's table (with its bytes) over the typed text's");
    benchmark::Shutdown();
    return 0;
}
