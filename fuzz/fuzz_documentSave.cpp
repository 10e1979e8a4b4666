// Arbitrary file bytes, read as a document in the encoding they show (or
// one the input chooses), shown in a text document watched by EditorLines
// as the editor does, edited by arbitrary steps (typing, Enter, deleting
// lines, joining, pasting lines, undoing) and saved (in its own encoding or
// one the input chooses). Nothing may crash, and:
// - unless the save lists lost characters, the saved bytes, decoded whole
//   in one go, read as the edited text (line ends and the box's block
//   breaks counting alike);
// - every loaded line the steps left untouched, all its parts in order,
//   is in the saved bytes with its very bytes, in order (while the save
//   keeps the encoding's line bytes);
// - with no step, or every step undone, the saved bytes are the file's.
#include "document/textDocument.h"
#include "editor/EditorLines.h"
#include "kanji/cp932.h"
#include "kanji/eucJp.h"
#include "kanji/iso2022Jp.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using textEncoding::Encoding;

// Stops the run at a failed check, naming its line.
void requireAt(bool condition, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_documentSave.cpp:%d: check failed\n", line);
    std::abort();
}
#define require(condition) requireAt((condition), __LINE__)

// The text of whole file bytes decoded in one go, with every line end and
// every block break as "\n": what reading the file shows, found without
// the line splitting under test.
QString readWhole(QByteArray bytes, Encoding encoding)
{
    const QByteArray mark = textEncoding::ByteOrderMark(encoding);
    if (bytes.startsWith(mark))
        bytes.remove(0, mark.size());
    QString text;
    if (encoding == Encoding::ShiftJis) {
        text = cp932::decode(bytes);
    } else if (encoding == Encoding::EucJp) {
        text = eucJp::decode(bytes);
    } else if (encoding == Encoding::Iso2022Jp) {
        // Line ends are control codes, which every set passes through; an
        // escape sequence between a CR and an LF keeps them two line ends,
        // so they become LF before the escapes vanish.
        bytes.replace("\r\n", "\n").replace('\r', '\n');
        text = iso2022Jp::decodeLine(bytes).text;
    } else {
        const bool wide = encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
        const bool loneByte = wide && bytes.size() % 2 != 0;
        QStringDecoder decoder(encoding == Encoding::Utf16Le   ? QStringConverter::Utf16LE
                               : encoding == Encoding::Utf16Be ? QStringConverter::Utf16BE
                                                               : QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless |
                                   QStringConverter::Flag::ConvertInitialBom);
        text = decoder.decode(loneByte ? bytes.chopped(1) : bytes);
        if (loneByte)
            text += QChar(QChar::ReplacementCharacter);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : text) {
        if (c == u'\r' || textEncoding::IsBlockBreak(c))
            c = u'\n';
    }
    return text;
}

// A document layout that lays nothing out: Qt reports a document's changes
// only while it has a layout, and this one needs no fonts.
class NoLayout final : public QAbstractTextDocumentLayout {
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    void draw(QPainter*, const PaintContext&) override { }
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override { }
};

// What the steps did to each block: the index of the loaded block it
// still is untouched, or -1.
using Origins = QList<qsizetype>;

// Characters typed; none of them breaks a line. Some of them one encoding
// or another lacks: half-width katakana (ISO-2022-JP), NEC's and IBM's
// characters (EUC-JP and ISO-2022-JP), JIS X 0212 (ISO-2022-JP), ESC
// (ISO-2022-JP).
const QStringList Typed = {QStringLiteral("x"),      QStringLiteral("あ"),
                           QStringLiteral("纊"),     QStringLiteral("é"),
                           QStringLiteral("\uFFFD"), QStringLiteral("\u00A0"),
                           QStringLiteral("≒"),      QString::fromUcs4(U"\U00020BB7"),
                           QStringLiteral("ｶ"),      QStringLiteral("①"),
                           QStringLiteral("髙"),     QStringLiteral("～"),
                           QStringLiteral("丂"),     QStringLiteral("\u001B$B")};

// Runs one step on the document, keeping the origins up to date.
void step(QTextDocument& document, Origins& origins, const Origins& loaded, std::uint8_t kind,
          std::uint8_t where, std::uint8_t what)
{
    const qsizetype count = document.blockCount();
    const int index = where % count;
    const QTextBlock block = document.findBlockByNumber(index);
    const int length = block.length() - 1;
    const int offset = what % (length + 1);
    QTextCursor cursor(&document);
    cursor.setPosition(block.position() + offset);
    switch (kind % 8) {
    case 0: // typed within the line
        cursor.insertText(Typed.at(what % Typed.size()));
        origins[index] = -1;
        break;
    case 1: // Enter
        cursor.insertBlock();
        if (offset == 0) {
            origins.insert(index, -1);
        } else if (offset == length) {
            origins.insert(index + 1, -1);
        } else {
            origins[index] = -1;
            origins.insert(index + 1, -1);
        }
        break;
    case 2: // the whole line deleted
        if (index + 1 < count) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
        } else if (index > 0) {
            cursor.setPosition(block.position() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(block.position());
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            if (cursor.hasSelection())
                origins[index] = -1;
            cursor.removeSelectedText();
            break;
        }
        cursor.removeSelectedText();
        origins.removeAt(index);
        break;
    case 3: // joined with the next line
        if (index + 1 == count)
            break;
        cursor.setPosition(block.position() + length);
        cursor.deleteChar();
        origins[index] = -1;
        origins.removeAt(index + 1);
        break;
    case 4: // part of the line deleted
        if (offset == length)
            break;
        cursor.setPosition(block.position() + offset + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        origins[index] = -1;
        break;
    case 5: // two lines pasted at its start
        cursor.setPosition(block.position());
        cursor.insertText(QStringLiteral("p\nq\n"));
        origins.insert(index, -1);
        origins.insert(index, -1);
        break;
    case 6: // one step undone: which lines it touched is not known here
        document.undo();
        origins = Origins(document.blockCount(), -1);
        break;
    default: // everything undone: the loaded text again
        while (document.isUndoAvailable())
            document.undo();
        origins = loaded;
        break;
    }
}

// For each editor line, whether the line written before it leaves the
// state (ISO-2022-JP's set) it starts in, or one that reads alike, were it
// written from its bytes:
// the file starts in the default state, a line the editor still takes for
// its loaded line leaves its own end state when written from its bytes,
// and a line encoded afresh ends in whatever the next line starts in.
QList<bool> linesInStep(const QList<textDocument::EditorLine>& lines,
                        const textDocument::DocumentFile& file)
{
    QList<bool> inStep;
    std::optional<textEncoding::LineState> state = textEncoding::LineState();
    for (const textDocument::EditorLine& line : lines) {
        const bool loaded = line.source >= 0 && line.source < file.lines.size() && line.part == 0 &&
                            line.text == file.lines[line.source].text;
        const textDocument::SourceLine* source = loaded ? &file.lines[line.source] : nullptr;
        inStep.append(!state || !source || state->readsLike(source->startState));
        if (source && inStep.constLast())
            state = source->endState;
        else
            state.reset();
    }
    return inStep;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_documentSave";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Byte 0: the encoding read in (0 the one the bytes show, else 1 + its
    // place in Encoding); byte 1: the encoding saved in (0 the document's
    // own); byte 2: the number of steps, three bytes each (kind, line,
    // where or what); then the file.
    if (size < 3)
        return 0;
    constexpr int Choices = 1 + 7; // none, or one of the seven encodings
    const std::uint8_t readIn = data[0] % Choices;
    const std::uint8_t saveIn = data[1] % Choices;
    const std::size_t steps = data[2] % 8;
    if (size < 3 + 3 * steps)
        return 0;
    const std::uint8_t* script = data + 3;
    const QByteArray bytes(reinterpret_cast<const char*>(script + 3 * steps),
                           static_cast<qsizetype>(size - 3 - 3 * steps));

    std::optional<Encoding> encoding;
    if (readIn > 0)
        encoding = static_cast<Encoding>(readIn - 1);
    std::optional<textDocument::DocumentFile> file = textDocument::ReadBytes(bytes, encoding);
    require(file.has_value());

    QTextDocument document;
    document.setDocumentLayout(new NoLayout(&document));
    auto* editor = new EditorLines(&document);
    document.setPlainText(file->shownText());
    const QList<textDocument::EditorLine> loadedLines = file->editorLines();
    editor->attach({loadedLines, 1});
    Origins loaded;
    for (qsizetype i = 0; i < loadedLines.size(); ++i)
        loaded.append(i);
    require(document.blockCount() == loaded.size());
    Origins origins = loaded;
    for (std::size_t i = 0; i < steps; ++i)
        step(document, origins, loaded, script[3 * i], script[3 * i + 1], script[3 * i + 2]);
    require(origins.size() == document.blockCount());

    if (saveIn > 0)
        file->encoding = static_cast<Encoding>(saveIn - 1);
    const textDocument::EditorContent shown = editor->lines();
    const textDocument::SaveBytes saved = textDocument::BytesToSave(shown.lines, *file);
    require(!saved.failed);

    // Read back, the file is what the editor shows.
    QStringList texts;
    for (const textDocument::EditorLine& line : shown.lines)
        texts.append(line.text);
    if (saved.lost.isEmpty())
        require(readWhole(saved.bytes, file->encoding) == texts.join(u'\n'));

    // Unchanged, the document gives back the file exactly.
    if (origins == loaded && file->encoding == file->bytesEncoding)
        require(saved.bytes == bytes);

    // Every untouched loaded line, all its parts in order, keeps its bytes;
    // in ISO-2022-JP, where the line written before it leaves the set it
    // starts in.
    if (!textEncoding::SameLineBytes(file->encoding, file->bytesEncoding))
        return 0;
    const QList<bool> inStep = linesInStep(shown.lines, *file);
    const qsizetype unit = textEncoding::Info(file->encoding).unitBytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i < origins.size();) {
        const qsizetype origin = origins[i];
        if (origin < 0 || loadedLines[origin].part != 0) {
            ++i;
            continue;
        }
        // Where one of two empty lines goes, either may be the one that
        // stays (the same text either way); in ISO-2022-JP their bytes may
        // differ (escape sequences alone), so the editor's word counts.
        qsizetype source = loadedLines[origin].source;
        const qsizetype editorSource = shown.lines[i].source;
        if (file->lines[source].text.isEmpty() && editorSource >= 0 &&
            editorSource < file->lines.size() && file->lines[editorSource].text.isEmpty())
            source = editorSource;
        const textDocument::SourceLine& line = file->lines[source];
        const qsizetype parts = textDocument::EditorParts(line.text).size();
        qsizetype k = 1;
        while (k < parts && i + k < origins.size() && origins[i + k] == origin + k)
            ++k;
        const bool last = i + k == origins.size();
        if (k == parts && (line.content.size() % unit == 0 || last) && inStep[i]) {
            const qsizetype at = saved.bytes.indexOf(line.content, from);
            require(at >= 0);
            from = at + line.content.size();
        }
        i += k;
    }
    return 0;
}
