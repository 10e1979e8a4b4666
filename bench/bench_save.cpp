// Saving a document of 16 383 characters (the most the editor shows of a
// file) after a one-character edit, against saving it unchanged. The editor
// tells which loaded line each of its lines still is: every line still
// holding its loaded text is written from its bytes, the edited one is
// encoded afresh. Measured both for building the bytes alone (BytesToSave)
// and for the whole save through the document model, which also checks
// that the file on disk is the one read and writes the file.
#include "benchFiles.h"
#include "benchRatios.h"
#include "document/DocumentModel.h"
#include "document/textDocument.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// 16 383 characters of Shift-JIS text in lines of 40 characters and CR LF.
QByteArray documentBytes()
{
    const QByteArray line = QByteArray::fromHex("82A082A282A482A682A8").repeated(4) +
                            QByteArray("Line of text, ASCII half.") + QByteArray("\r\n");
    // 20 + 25 + 2 = 47 characters as the file holds them.
    QByteArray bytes;
    qsizetype characters = 0;
    while (characters + 47 <= textDocument::MaxShownCharacters) {
        bytes += line;
        characters += 47;
    }
    bytes += QByteArray(textDocument::MaxShownCharacters - characters, 'x');
    return bytes;
}

struct Fixture {
    Fixture()
        : path(folder.filePath(QStringLiteral("doc.txt")))
    {
        writeBenchmarkFile(path, documentBytes());
        loaded = textDocument::LoadDocument(path);
        if (loaded.shownPercent || loaded.editorText.size() < 16000)
            qFatal("the benchmark document is not 16 383 characters");
        // One character changed in the middle of the text, as the editor
        // hands the lines over: the edited line is still its loaded line.
        unchanged = loaded.file.editorLines();
        edited = unchanged;
        QString& middle = edited[edited.size() / 2].text;
        middle[middle.size() / 2] = u'＊';
    }

    QTemporaryDir folder;
    QString path;
    textDocument::LoadedDocument loaded;
    QList<textDocument::EditorLine> unchanged;
    QList<textDocument::EditorLine> edited;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void bytesToSave(benchmark::State& state, const QList<textDocument::EditorLine>& lines)
{
    const Fixture& f = fixture();
    for (auto _ : state) {
        const textDocument::SaveBytes saved = textDocument::BytesToSave(lines, f.loaded.file);
        benchmark::DoNotOptimize(saved.bytes.constData());
    }
}

void BM_BytesUnchanged(benchmark::State& state)
{
    bytesToSave(state, fixture().unchanged);
}

void BM_BytesOneCharEdited(benchmark::State& state)
{
    bytesToSave(state, fixture().edited);
}

// The whole save through the model: check the file on disk, plan, write a
// new file, replace the old.
void saveThroughTheModel(benchmark::State& state, const QList<textDocument::EditorLine>& lines)
{
    const Fixture& f = fixture();
    const auto yes = [](const DocumentModel::SaveQuestion&) { return true; };
    for (auto _ : state) {
        state.PauseTiming();
        DocumentModel document;
        document.open(f.path);
        state.ResumeTiming();
        const textDocument::EditorContent content{lines, document.fileVersion()};
        if (document.save(content, yes) != DocumentModel::SaveOutcome::Saved)
            state.SkipWithError("the save failed");
        state.PauseTiming();
        QFile file(f.path); // the file back as it was for the next round
        if (!file.open(QIODevice::WriteOnly) || file.write(f.loaded.file.bytes()) < 0)
            state.SkipWithError("cannot restore the benchmark file");
        state.ResumeTiming();
    }
}

void BM_SaveUnchanged(benchmark::State& state)
{
    saveThroughTheModel(state, fixture().unchanged);
}

void BM_SaveOneCharEdited(benchmark::State& state)
{
    saveThroughTheModel(state, fixture().edited);
}

BENCHMARK(BM_BytesUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BytesOneCharEdited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOneCharEdited)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"BM_BytesOneCharEdited", "BM_BytesUnchanged"},
                          {"BM_SaveOneCharEdited", "BM_SaveUnchanged"}},
                         "Time over time (edited against unchanged)");
    benchmark::Shutdown();
    return 0;
}
