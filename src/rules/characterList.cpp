/*
 * Builds the character table for a scope of the editor's lines. Each row is one distinct
 * character, a textCheck item that may hold several code points, with its count, first position,
 * codes, name and categories. The table also holds the totals of characters, lines and bytes.
 * build walks the scope once through forEachPart to count the characters. It then fills each row's
 * cell texts and per-column sort keys once in fillCells, so later sorting and searching read
 * stored values. byteCount sizes the scope in the document's encoding, and nextOccurrence walks
 * the same scope to find a character again.
 */
#include "rules/characterList.h"

#include "inspector/characterDetails.h"
#include "inspector/statusCaptions.h"
#include "kanji/codePointText.h"
#include "kanji/cp932.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace characterList {
namespace {

using textDocument::EditorLine;

// Sorts after every code.
constexpr quint64 NoCode = std::numeric_limits<quint64>::max();

// The part of each line that lies in the scope, with the line's number and
// where the part begins in it.
template <typename Visit>
void forEachPart(const QList<EditorLine>& lines, const Scope& scope, Visit visit)
{
    // The last line is clamped to the list, so a scope past the end reads only existing lines; an
    // empty list gives −1 and no visit.
    const qsizetype last = std::min(scope.to.line, lines.size() - 1);
    for (qsizetype line = std::max<qsizetype>(scope.from.line, 0); line <= last; ++line) {
        const QString& text = lines[line].text;
        // Only the scope's first line starts at from.unit and only its last ends at to.unit. Both
        // are clamped to the line, with end never before begin, so sliced stays in range.
        const qsizetype begin =
            line == scope.from.line ? std::clamp<qsizetype>(scope.from.unit, 0, text.size()) : 0;
        const qsizetype end = line == scope.to.line
                                  ? std::clamp<qsizetype>(scope.to.unit, begin, text.size())
                                  : text.size();
        visit(line, begin, QStringView(text).sliced(begin, end - begin));
    }
}

// Lines of a text whose lines end in "\n": a line break at its very end
// starts no line of its own.
qsizetype lineCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // "a\nb" and "a\nb\n" both give 2; "\n" gives 1.
    return text.count(u'\n') + (text.endsWith(u'\n') ? 0 : 1);
}

QString unicodeText(const QList<uint>& codePoints)
{
    QStringList codes;
    for (const uint codePoint : codePoints)
        codes << codePointText::uPlus(codePoint);
    return codes.join(QLatin1Char(' '));
}

QString nameText(const QList<uint>& codePoints)
{
    QStringList names;
    for (const uint codePoint : codePoints)
        names << characterDetails::Name(codePoint);
    return names.join(QStringLiteral(" + "));
}

QString categoryText(const Row& row)
{
    QString text = row.categories ? textCheck::categoryNames(row.categories) : QString();
    // A character the target does not take is marked.
    return row.flagged() ? QStringLiteral("＊") + text : text;
}

// Bytes in the order of their bytes, one after the other (the first eight
// decide), as UTF-8 sorts by code point: E3 81 82 before EF BD B6.
quint64 bytesKey(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return NoCode;
    // The first eight bytes are shifted in and shorter codes are padded with zero bytes: E3 81 82
    // gives 0xE38182 followed by ten zero digits. A code therefore sorts before the longer codes
    // it begins.
    quint64 key = 0;
    for (qsizetype i = 0; i < 8; ++i)
        key = key << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
    return key;
}

// "0x82A0" as a number; the placeholder "－" sorts last.
quint64 hexCodeKey(const QString& shown)
{
    // Slicing from min(2, size) skips "0x" without running past a short text. The value counts
    // only when the text truly starts with "0x"; any other text, "－" included, gives NoCode.
    bool ok = false;
    const quint64 value =
        QStringView(shown).sliced(std::min<qsizetype>(2, shown.size())).toULongLong(&ok, 16);
    return ok && shown.startsWith(QLatin1String("0x")) ? value : NoCode;
}

quint64 codePointsKey(const QList<uint>& codePoints)
{
    // 21 bits per code point: the first two decide.
    quint64 key = 0;
    // Two code points fill 42 bits: U+3042 alone gives 0x3042 << 21. A missing second code point
    // is 0, so a single character sorts before the sequences that begin with it.
    for (qsizetype i = 0; i < 2; ++i)
        key = key << 21 | (i < codePoints.size() ? codePoints[i] : 0);
    return key;
}

QString withoutBlanks(QStringView text)
{
    return text.toString().remove(QLatin1Char(' '));
}

// What the column sorts by; 0 for the columns sorted by their text.
quint64 keyOf(const Row& row, Column column, const QList<uint>& codePoints, const QByteArray& utf8)
{
    switch (column) {
    case Column::Character:
    case Column::Unicode:
        return codePointsKey(codePoints);
    case Column::ShiftJis:
    case Column::Jis:
    case Column::Euc:
        return hexCodeKey(row.cells[indexOf(column)]);
    case Column::Kuten: {
        bool ok = false;
        // The kuten cell is read as a decimal number; a cell that does not parse sorts last.
        const quint64 kuten = row.cells[indexOf(column)].toULongLong(&ok);
        return ok ? kuten : NoCode;
    }
    case Column::FileBytes:
        // A row with an empty file-bytes cell or no file bytes sorts last.
        return row.cells[indexOf(column)].isEmpty() || !row.fileBytes
                   ? NoCode
                   : bytesKey(row.fileBytes->bytes);
    case Column::Utf8:
        return bytesKey(utf8);
    case Column::Count:
        return static_cast<quint64>(row.count);
    case Column::FirstPosition:
        // The line fills the high 32 bits and the column the low ones, so rows order by line, then
        // by column.
        return static_cast<quint64>(row.first.line) << 32 | static_cast<quint64>(row.firstColumn);
    case Column::Name:
    case Column::Category:
        break;
    }
    // Name and Category get 0 here; sortKey gives nothing for them.
    return 0;
}

// The texts of the row's cells; the codes of a sequence are its first
// code point's, as the status strip shows them.
void fillCells(Row& row, cp932::CharacterEncoder& encoder)
{
    const QList<uint> codePoints = row.text.toUcs4();
    // row.text must hold at least one code point, since constFirst needs one.
    const char32_t first = codePoints.constFirst();
    const QString base = codePointText::character(first);
    const statusCaptions::CodeValues codes = statusCaptions::Codes(base, encoder);
    const auto set = [&row](Column column, QString text) {
        row.cells[indexOf(column)] = std::move(text);
    };

    set(Column::Character, textCheck::shownText(row.text));
    set(Column::Unicode, unicodeText(codePoints));
    set(Column::ShiftJis, codes.shiftJis);
    set(Column::Jis, codes.jis);
    set(Column::Euc, codes.euc);
    set(Column::Kuten, codes.kuten);
    // The file's bytes get a cell only when they did not decode or differ from the shiftJisBytes
    // that Codes gives for the first code point.
    if (row.fileBytes && (row.fileBytes->undecoded || codes.shiftJisBytes != row.fileBytes->bytes))
        set(Column::FileBytes, fileBytes::hexText(row.fileBytes->bytes));
    const QByteArray utf8 = row.text.toUtf8();
    set(Column::Utf8, fileBytes::hexText(utf8));
    set(Column::Name, nameText(codePoints));
    set(Column::Category, categoryText(row));
    set(Column::Count, QString::number(row.count));
    set(Column::FirstPosition,
        QString::number(row.first.line + 1) + QLatin1Char(':') + QString::number(row.firstColumn));

    // The keys come after every cell is set, because keyOf reads the code cells.
    for (int column = 0; column < ColumnCount; ++column)
        row.keys[column] = keyOf(row, columnAt(column), codePoints, utf8);
}

// The bytes the scope takes in the document's encoding: the file's own
// bytes for what is still as it was loaded (bytes that did not decode and
// a line's own line end included), the rest encoded afresh with the file's
// style of line end. Nothing when the codec cannot be used.
std::optional<qsizetype> byteCount(const Source& source)
{
    const QList<EditorLine>& lines = source.lines.lines;
    const quint64 version = source.lines.fileVersion;
    // The file's bytes are used only when SameLineBytes accepts the file's encoding together with
    // the document's; otherwise every part is encoded afresh.
    fileBytes::Lookup* file = source.fileBytes && textEncoding::SameLineBytes(
                                                      source.fileBytes->encoding(), source.encoding)
                                  ? source.fileBytes
                                  : nullptr;
    // The line end used where a line has no loaded end of its own, in the file's style of line
    // end.
    const QByteArray styleEnd =
        textEncoding::LineEndBytes(source.encoding, textDocument::LineEndText(source.lineEnds));
    const qsizetype lastLine = std::min(source.scope.to.line, lines.size() - 1);
    qsizetype count = 0;
    // What is encoded afresh, in one go: the pieces joined by "\n".
    QString fresh;
    qsizetype joins = 0;
    forEachPart(lines, source.scope, [&](qsizetype line, qsizetype begin, QStringView part) {
        const textDocument::SourceLine* loaded =
            file ? file->wholeLine(lines[line], version) : nullptr;
        std::optional<fileBytes::Found> found;
        // An unchanged whole line counts its loaded content. A part counts the bytes bytesOf finds
        // for its span. Anything else is queued in fresh.
        if (loaded && begin == 0 && part.size() == lines[line].text.size())
            count += loaded->content.size();
        else if (file && !part.isEmpty() &&
                 (found = file->bytesOf(lines[line], version, begin, part.size())))
            count += found->bytes.size();
        else if (!part.isEmpty()) {
            // Queued parts are joined by "\n" and encoded in one call; each join's line-end bytes
            // are taken off afterwards. With "あ" and "い" and a one-byte newline, the encoded
            // "あ\nい" is one byte too long, and joins is 1.
            if (!fresh.isEmpty()) {
                fresh += u'\n';
                ++joins;
            }
            fresh += part;
        }
        // Each line before the scope's last adds a line end: its loaded end when there is one,
        // otherwise the style end.
        if (line < lastLine)
            count += loaded && !loaded->end.isEmpty() ? loaded->end.size() : styleEnd.size();
    });
    if (fresh.isEmpty())
        return count;
    const std::optional<QByteArray> encoded =
        textEncoding::Standard().encode(source.encoding, fresh);
    // If the encoding fails, the whole count is unknown rather than partial, and summary leaves
    // the byte count out.
    if (!encoded)
        return std::nullopt;
    return count + encoded->size() -
           joins * textEncoding::LineEndBytes(source.encoding, u"\n").size();
}

} // namespace

QString columnTitle(Column column)
{
    switch (column) {
    case Column::Character:
        return QStringLiteral("文字");
    case Column::Unicode:
        return QStringLiteral("Unicode");
    case Column::ShiftJis:
        return QStringLiteral("Shift-JIS");
    case Column::Jis:
        return QStringLiteral("JIS");
    case Column::Euc:
        return QStringLiteral("EUC-JP");
    case Column::Kuten:
        return QStringLiteral("区点");
    case Column::FileBytes:
        return QStringLiteral("ファイル上のバイト");
    case Column::Utf8:
        return QStringLiteral("UTF-8");
    case Column::Name:
        return QStringLiteral("名前");
    case Column::Category:
        return QStringLiteral("カテゴリ");
    case Column::Count:
        return QStringLiteral("回数");
    case Column::FirstPosition:
        return QStringLiteral("最初の位置");
    }
    return {};
}

Scope wholeText(const QList<EditorLine>& lines)
{
    if (lines.isEmpty())
        return {};
    return {{0, 0}, {lines.size() - 1, lines.constLast().text.size()}, false};
}

Table build(const Source& source)
{
    const QList<EditorLine>& lines = source.lines.lines;
    Table table;
    table.selection = source.scope.selection;
    table.encoding = source.encoding;

    // First the characters and their counts: most are one code unit,
    // counted in a table of their own; the others by their text.
    struct Character {
        QString text;
        textCheck::Item item;
        qsizetype count = 1;
        Position first;
        qsizetype column = 1;
    };
    std::vector<Character> found;
    // One entry for each UTF-16 code unit value, −1 while unseen, otherwise an index into found.
    // Characters of more than one unit are looked up in textRow by their text.
    std::vector<qint32> unitRow(0x10000, -1);
    QHash<QString, qsizetype> textRow;
    QString scopeText;
    bool firstPart = true;
    forEachPart(lines, source.scope, [&](qsizetype line, qsizetype begin, QStringView part) {
        // The parts are joined by "\n" so that lineCount counts the scope's lines.
        if (!firstPart)
            scopeText += QLatin1Char('\n');
        firstPart = false;
        scopeText += part;
        // The column of each new character, counted on from the last one.
        qsizetype counted = begin;
        // Columns start at 1 and count code points, so a surrogate pair is one column; the start
        // is what lies before begin on the line.
        qsizetype column = 1 + codePointText::count(QStringView(lines[line].text).first(begin));
        textCheck::forEachItem(part, [&](const textCheck::Item& item) {
            ++table.characters;
            const QStringView text = part.sliced(item.position, item.length);
            qint32* unit = text.size() == 1 ? &unitRow[text[0].unicode()] : nullptr;
            // A repeat only raises the count; the first position and column stay those of the
            // first occurrence.
            if (unit && *unit >= 0) {
                ++found[static_cast<std::size_t>(*unit)].count;
                return;
            }
            if (!unit) {
                const auto known = textRow.constFind(text.toString());
                if (known != textRow.constEnd()) {
                    ++found[static_cast<std::size_t>(*known)].count;
                    return;
                }
            }
            // The column advances over the text between the last new character and this one, so
            // each stretch of a line is counted once. On "xyx" the first x is column 1 and y is
            // column 2, and the second x is a repeat.
            const qsizetype at = begin + item.position;
            column +=
                codePointText::count(QStringView(lines[line].text).sliced(counted, at - counted));
            counted = at;
            if (unit)
                *unit = static_cast<qint32>(found.size());
            else
                textRow.insert(text.toString(), static_cast<qsizetype>(found.size()));
            found.push_back({text.toString(), item, 1, {line, at}, column});
        });
    });

    // Then what the table shows of each.
    cp932::CharacterEncoder encoder;
    // The rows keep the order in which the characters first appear.
    table.rows.reserve(static_cast<qsizetype>(found.size()));
    for (Character& character : found) {
        Row& row = table.rows.emplace_back();
        row.text = std::move(character.text);
        row.categories = character.item.categories;
        row.problem = character.item.problemFor(source.target);
        row.count = character.count;
        row.first = character.first;
        row.firstColumn = character.column;
        // The file bytes are looked up at the character's first occurrence.
        if (source.fileBytes)
            row.fileBytes = source.fileBytes->bytesOf(
                lines[row.first.line], source.lines.fileVersion, row.first.unit, row.text.size());
        fillCells(row, encoder);
    }
    table.lines = lineCount(scopeText);
    table.bytes = byteCount(source);
    return table;
}

QString summary(const Table& table)
{
    // For example "文書全体: 10 文字（4 種類）、2 行", followed by the encoding and bytes when the count is
    // known.
    QString text = table.selection ? QStringLiteral("選択範囲: ") : QStringLiteral("文書全体: ");
    text += QStringLiteral("%1 文字（%2 種類）、%3 行")
                .arg(table.characters)
                .arg(table.rows.size())
                .arg(table.lines);
    if (table.bytes)
        text += QStringLiteral("、%1 で %2 バイト")
                    .arg(textEncoding::EncodingName(table.encoding))
                    .arg(*table.bytes);
    return text;
}

std::optional<quint64> sortKey(const Row& row, Column column)
{
    // Name and Category have no numeric key and are sorted by their text.
    if (column == Column::Name || column == Column::Category)
        return std::nullopt;
    return row.keys[indexOf(column)];
}

bool matches(const Row& row, QStringView search)
{
    const QStringView typed = search.trimmed();
    // A blank search matches every row, as does one found in the character itself.
    if (typed.isEmpty() || row.text.contains(typed))
        return true;
    // Spaces are removed from both the search and each cell, and case is ignored, so "82 a0" finds
    // "0x82A0".
    const QString wanted = withoutBlanks(typed);
    const auto holds = [&wanted](QString shown) {
        return withoutBlanks(shown).contains(wanted, Qt::CaseInsensitive);
    };
    for (const Column column : {Column::Unicode, Column::ShiftJis, Column::Jis, Column::Euc,
                                Column::Kuten, Column::FileBytes, Column::Utf8, Column::Name}) {
        if (holds(row.cells[indexOf(column)]))
            return true;
    }
    // The strip writes the Unicode code as "0x3042".
    return holds(QString(row.cells[indexOf(Column::Unicode)])
                     .replace(QLatin1String("U+"), QLatin1String("0x")));
}

std::optional<Position> nextOccurrence(const QList<EditorLine>& lines, const Scope& scope,
                                       QStringView text, Position from)
{
    std::optional<Position> first;
    std::optional<Position> next;
    forEachPart(lines, scope, [&](qsizetype line, qsizetype begin, QStringView part) {
        // Once a match is found, the remaining lines and items are skipped.
        if (next)
            return;
        textCheck::forEachItem(part, [&](const textCheck::Item& item) {
            if (next || part.sliced(item.position, item.length) != text)
                return;
            const Position at{line, begin + item.position};
            if (!first)
                first = at;
            // The first occurrence at or after from wins. Without one the search wraps to the
            // scope's first occurrence, and with none at all it gives nothing.
            if (at.line > from.line || (at.line == from.line && at.unit >= from.unit))
                next = at;
        });
    });
    return next ? next : first;
}

} // namespace characterList
