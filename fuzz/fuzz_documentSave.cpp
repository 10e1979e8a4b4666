// Arbitrary file bytes, read as a document in the encoding they show (or
// one the input chooses), with one line replaced, inserted or removed by
// arbitrary text, then saved: nothing may crash, and every line the edit
// did not touch must come back with its very bytes and line end.
#include "document/textDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

using textDocument::DocumentFile;

// The bytes of lines [from, to) of the file, each with its line end.
QByteArray linesBytes(const DocumentFile& file, qsizetype from, qsizetype to)
{
    QByteArray bytes;
    for (qsizetype i = from; i < to; ++i)
        bytes += file.lines[i].content + file.lines[i].end;
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    // Byte 0: the line; byte 1: the edit (low two bits) and the encoding
    // (the rest: 0 the one the bytes show, else one chosen); byte 2: the
    // length of the edit's text, which follows as UTF-8; then the file.
    const std::uint8_t kind = data[1] & 3; // 0 replaced, 1 inserted, 2 and 3 removed
    const bool removed = kind >= 2;
    const std::uint8_t choice = (data[1] >> 2) % 6;
    const std::size_t textLength = std::min<std::size_t>(data[2], size - 3);
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 3),
                                            static_cast<qsizetype>(textLength))
                              .remove(u'\n');
    const QByteArray bytes(reinterpret_cast<const char*>(data + 3 + textLength),
                           static_cast<qsizetype>(size - 3 - textLength));

    std::optional<textEncoding::Encoding> encoding;
    if (choice > 0)
        encoding = static_cast<textEncoding::Encoding>(choice - 1);
    const std::optional<DocumentFile> file = textDocument::ReadBytes(bytes, encoding);
    require(file.has_value());

    // Unchanged, the document gives back the file exactly.
    const textDocument::SaveBytes unchanged = textDocument::BytesToSave(file->shownText(), *file);
    require(!unchanged.failed && unchanged.bytes == bytes);

    const qsizetype count = file->lines.size();
    const qsizetype line = data[0] % count;
    QStringList lines = file->shownText().split(u'\n');
    require(lines.size() == count);
    qsizetype keptAfter = line + 1; // the first line after the edit kept as it was
    switch (kind) {
    case 0: // replaced
        lines[line] = typed;
        break;
    case 1: // inserted before
        lines.insert(line, typed);
        keptAfter = line;
        break;
    default: // removed
        if (count == 1)
            return 0;
        lines.removeAt(line);
        break;
    }
    const textDocument::SaveBytes saved = textDocument::BytesToSave(lines.join(u'\n'), *file);
    require(!saved.failed);

    // Everything before the edited line and everything after it, with the
    // line end of the line before the edit, comes back as it was.
    // A line removed or inserted next to an equal one could be either of
    // the two: nothing to check.
    const QStringList& before = file->shownText().split(u'\n');
    const QString& changed = removed ? before[line] : typed;
    if (kind != 0 && ((line > 0 && before[line - 1] == changed) ||
                      (line + 1 < count && before[line + 1] == changed) ||
                      (kind == 1 && before[line] == changed)))
        return 0;
    const QByteArray mark = bytes.left(bytes.size() - linesBytes(*file, 0, count).size());
    QByteArray head = mark + linesBytes(*file, 0, line);
    if (removed && line == count - 1)
        head.chop(file->lines[line - 1].end.size()); // the new last line has no line end
    const QByteArray tail = linesBytes(*file, keptAfter, count);
    require(saved.bytes.startsWith(head));
    require(saved.bytes.endsWith(tail));
    return 0;
}
