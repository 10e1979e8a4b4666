/*
 * Builds the character table from the editor's lines. build walks the part of each line that lies
 * in the scope and splits it into items with textCheck::forEachItem. Items with equal text are
 * grouped into one row, which counts the occurrences and keeps the first place. build then looks
 * up the file bytes and fills each row's cell texts. summary, sortKey and matches work on the
 * finished rows for the summary line, the column sort and the search, and nextOccurrence walks the
 * same scope again to find a character's next place, wrapping around to the first.
 */
#include "list/characterList.h"

#include "inspector/characterDetails.h"
#include "inspector/statusCaptions.h"
#include "kanji/codePointText.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <limits>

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
    const qsizetype last = std::min(scope.to.line, lines.size() - 1);
    for (qsizetype line = std::max<qsizetype>(scope.from.line, 0); line <= last; ++line) {
        const QString& text = lines[line].text;
        const qsizetype begin =
            line == scope.from.line ? std::clamp<qsizetype>(scope.from.unit, 0, text.size()) : 0;
        const qsizetype end = line == scope.to.line
                                  ? std::clamp<qsizetype>(scope.to.unit, begin, text.size())
                                  : text.size();
        visit(line, begin, QStringView(text).sliced(begin, end - begin));
    }
}

// How many code points the text holds (a surrogate pair is one).
qsizetype codePointCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate right after a high one completes a pair and is not counted again, while
        // a lone surrogate counts as one: "a" followed by U+20BB7 (three units) gives 2.
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    }
    return count;
}

// Lines of a text whose lines end in "\n": a line break at its very end
// starts no line of its own.
qsizetype lineCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // "a\nb" and "a\nb\n" both give 2, and "\n" gives 1.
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
    // A row with no categories shows an empty text, or just the mark when it is flagged.
    QString text = row.categories ? textCheck::categoryNames(row.categories) : QString();
    // A character the target does not take is marked.
    return row.flagged() ? QStringLiteral("＊") + text : text;
}

// The texts of the row's cells; the codes of a sequence are its first
// code point's, as the status strip shows them.
void fillCells(Row& row)
{
    // Expects row.text to hold at least one code point. Codes are looked up for the first code
    // point only, so a sequence shows its base character's Shift-JIS, JIS, EUC and 区点 codes.
    const QList<uint> codePoints = row.text.toUcs4();
    const char32_t first = codePoints.constFirst();
    const QString base = QString::fromUcs4(&first, 1);
    const statusCaptions::CodeValues codes = statusCaptions::Codes(base);
    const auto set = [&row](Column column, QString text) {
        row.cells[indexOf(column)] = std::move(text);
    };

    set(Column::Character, textCheck::shownText(row.text));
    set(Column::Unicode, unicodeText(codePoints));
    set(Column::ShiftJis, codes.shiftJis);
    set(Column::Jis, codes.jis);
    set(Column::Euc, codes.euc);
    set(Column::Kuten, codes.kuten);
    // The file-bytes cell is filled only when the file's bytes tell something the Shift-JIS column
    // does not: they were not decoded, or they differ from the first code point's Shift-JIS bytes.
    // Otherwise the cell stays empty, and sortKey sorts it last.
    if (row.fileBytes && (row.fileBytes->undecoded || codes.shiftJisBytes != row.fileBytes->bytes))
        set(Column::FileBytes, fileBytes::hexText(row.fileBytes->bytes));
    set(Column::Utf8, fileBytes::hexText(row.text.toUtf8()));
    set(Column::Name, nameText(codePoints));
    set(Column::Category, categoryText(row));
    set(Column::Count, QString::number(row.count));
    set(Column::FirstPosition,
        QStringLiteral("%1:%2").arg(row.first.line + 1).arg(row.firstColumn));
}

// Bytes in the order of their bytes, one after the other (the first eight
// decide), as UTF-8 sorts by code point: E3 81 82 before EF BD B6.
quint64 bytesKey(QByteArrayView bytes)
{
    // Empty bytes sort after every key. Shorter byte strings are padded with zeros, so E3 81 sorts
    // before E3 81 82.
    if (bytes.isEmpty())
        return NoCode;
    quint64 key = 0;
    for (qsizetype i = 0; i < 8; ++i)
        key = key << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
    return key;
}

// "0x82A0" as a number; the placeholder "－" sorts last.
quint64 hexCodeKey(const QString& shown)
{
    bool ok = false;
    const quint64 value =
        QStringView(shown).sliced(std::min<qsizetype>(2, shown.size())).toULongLong(&ok, 16);
    return ok && shown.startsWith(QLatin1String("0x")) ? value : NoCode;
}

quint64 codePointsKey(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    // 21 bits per code point: the first two decide.
    quint64 key = 0;
    // Two code points take 42 bits. A single code point leaves the low 21 bits zero, so it sorts
    // before the sequences that start with it: "あ" gives 0x3042 << 21.
    for (qsizetype i = 0; i < 2; ++i)
        key = key << 21 | (i < codePoints.size() ? codePoints[i] : 0);
    return key;
}

// A text with its blanks taken out and its letters in upper case.
QString folded(QStringView text)
{
    // Lets a search such as "u+ 3042" meet the cell "U+3042".
    QString result = text.toString().toUpper();
    result.remove(QLatin1Char(' '));
    return result;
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
    // No lines give a default Scope. Otherwise the scope runs from the start of the first line to
    // the end of the last, with selection false so that summary says 文書全体.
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

    // Maps each item text to its row, so each distinct text has one row, in the order of its first
    // occurrence.
    QHash<QString, qsizetype> rowOf;
    QString scopeText;
    // The parts are joined with '\n', so scopeText has one line per part for lineCount and for the
    // encoded byte count.
    bool firstPart = true;
    forEachPart(lines, source.scope, [&](qsizetype line, qsizetype begin, QStringView part) {
        if (!firstPart)
            scopeText += QLatin1Char('\n');
        firstPart = false;
        scopeText += part;
        // The column of each new character, counted on from the last one.
        qsizetype counted = begin;
        // column is the 1-based code-point column of the last new character, and counted is the
        // unit where it was measured. Each new character adds only the code points from counted to
        // its own unit: in "𠮷x" the first character gets column 1, and "x" at unit 2 gets 1 + 1 =
        // 2.
        qsizetype column = 1 + codePointCount(QStringView(lines[line].text).first(begin));
        textCheck::forEachItem(part, [&](const textCheck::Item& item) {
            // Every item is counted, repeated ones too, so characters is never below the number of
            // rows.
            ++table.characters;
            QString text = part.sliced(item.position, item.length).toString();
            const auto known = rowOf.constFind(text);
            if (known != rowOf.constEnd()) {
                // A repeated character only raises its row's count; its first place stays.
                ++table.rows[*known].count;
                return;
            }
            const qsizetype unit = begin + item.position;
            column += codePointCount(QStringView(lines[line].text).sliced(counted, unit - counted));
            counted = unit;
            Row row;
            row.text = std::move(text);
            row.categories = item.categories;
            row.problem = item.problemFor(source.target);
            row.count = 1;
            row.first = {line, unit};
            row.firstColumn = column;
            rowOf.insert(row.text, table.rows.size());
            table.rows.append(std::move(row));
        });
    });

    // File bytes are looked up once per row, at its first occurrence and against the lines' file
    // version, before fillCells needs them.
    for (Row& row : table.rows) {
        if (source.fileBytes)
            row.fileBytes = source.fileBytes->bytesOf(
                lines[row.first.line], source.lines.fileVersion, row.first.unit, row.text.size());
        fillCells(row);
    }
    table.lines = lineCount(scopeText);
    const std::optional<QByteArray> encoded = textEncoding::Standard().encode(
        source.encoding, textDocument::FileText(scopeText, source.lineEnds));
    // When the encoding gives no result, bytes stays unset and summary leaves out the byte count.
    if (encoded)
        table.bytes = encoded->size();
    return table;
}

QString summary(const Table& table)
{
    QString text = table.selection ? QStringLiteral("選択範囲: ") : QStringLiteral("文書全体: ");
    text += QStringLiteral("%1 文字（%2 種類）、%3 行")
                .arg(table.characters)
                .arg(table.rows.size())
                .arg(table.lines);
    // A full line reads, for example, "選択範囲: 12 文字（5 種類）、2 行" followed by "、<encoding name> で 30
    // バイト".
    if (table.bytes)
        text += QStringLiteral("、%1 で %2 バイト")
                    .arg(textEncoding::EncodingName(table.encoding))
                    .arg(*table.bytes);
    return text;
}

std::optional<quint64> sortKey(const Row& row, Column column)
{
    switch (column) {
    case Column::Character:
    case Column::Unicode:
        return codePointsKey(row.text);
    case Column::ShiftJis:
    case Column::Jis:
    case Column::Euc:
        return hexCodeKey(row.cells[indexOf(column)]);
    case Column::Kuten: {
        bool ok = false;
        // Reads the shown cell as a decimal number, and a cell that does not parse sorts last.
        const quint64 kuten = row.cells[indexOf(column)].toULongLong(&ok);
        return ok ? kuten : NoCode;
    }
    case Column::FileBytes:
        return row.cells[indexOf(column)].isEmpty() || !row.fileBytes
                   ? NoCode
                   : bytesKey(row.fileBytes->bytes);
    case Column::Utf8:
        return bytesKey(row.text.toUtf8());
    case Column::Count:
        return static_cast<quint64>(row.count);
    case Column::FirstPosition:
        return static_cast<quint64>(row.first.line) << 32 | static_cast<quint64>(row.firstColumn);
    case Column::Name:
    case Column::Category:
        // Name and Category get no numeric key.
        break;
    }
    return std::nullopt;
}

bool matches(const Row& row, QStringView search)
{
    // An empty or blank search matches every row, and so does any search that the character's own
    // text contains.
    const QStringView typed = search.trimmed();
    if (typed.isEmpty() || row.text.contains(typed))
        return true;
    // The search and the cells are compared folded, with blanks taken out and letters in upper
    // case.
    const QString wanted = folded(typed);
    for (const Column column : {Column::Unicode, Column::ShiftJis, Column::Jis, Column::Euc,
                                Column::Kuten, Column::FileBytes, Column::Utf8, Column::Name}) {
        if (folded(row.cells[indexOf(column)]).contains(wanted))
            return true;
    }
    // The strip writes the Unicode code as "0x3042".
    return folded(row.cells[indexOf(Column::Unicode)])
        .replace(QLatin1String("U+"), QLatin1String("0X"))
        .contains(wanted);
}

std::optional<Position> nextOccurrence(const QList<EditorLine>& lines, const Scope& scope,
                                       QStringView text, Position from)
{
    // first keeps the scope's first occurrence, so that the search wraps around, and next is the
    // first occurrence at or after from. With occurrences at 1:0 and 3:4, from 2:0 gives 3:4 and
    // from 4:0 gives 1:0.
    std::optional<Position> first;
    std::optional<Position> next;
    forEachPart(lines, scope, [&](qsizetype line, qsizetype begin, QStringView part) {
        // Once next is found, the remaining parts and items are skipped.
        if (next)
            return;
        textCheck::forEachItem(part, [&](const textCheck::Item& item) {
            if (next || part.sliced(item.position, item.length) != text)
                return;
            const Position at{line, begin + item.position};
            if (!first)
                first = at;
            if (at.line > from.line || (at.line == from.line && at.unit >= from.unit))
                next = at;
        });
    });
    return next ? next : first;
}

} // namespace characterList
