#pragma once

#include "document/fileBytes.h"
#include "document/textDocument.h"
#include "inspector/textCheck.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The character table (文字一覧): every distinct character of a selection
// or of the whole document, with its codes, its name, the check's
// categories, how often it occurs and where first. A character is an item
// of the character check: a code point with the variation selectors or
// combining marks that belong to it is one row. The codes are the status
// strip's own (statusCaptions), the categories the check's (textCheck).
namespace characterList {

using characterCategories::Categories;
using characterCategories::Problem;
using characterCategories::Target;

enum class Column {
    Character,
    Unicode,
    ShiftJis,
    Jis,
    Euc,
    Kuten,
    FileBytes,
    Utf8,
    Name,
    Category,
    Count,
    FirstPosition,
};
inline constexpr int ColumnCount = static_cast<int>(Column::FirstPosition) + 1;

constexpr int indexOf(Column column)
{
    return static_cast<int>(column);
}
constexpr Column columnAt(int index)
{
    return static_cast<Column>(index);
}

// "文字", "Unicode", "Shift-JIS", ... "最初の位置": the header of the column.
QString columnTitle(Column column);

// A place in the editor's text: its line (a text block, from 0) and the
// code unit in that line.
struct Position {
    qsizetype line = 0;
    qsizetype unit = 0;
    bool operator==(const Position&) const = default;
};

// The part of the text the table shows: from `from` up to `to` (not
// included). `selection` tells a selection from the whole document.
struct Scope {
    Position from;
    Position to;
    bool selection = false;
};

// The whole text of the lines.
Scope wholeText(const QList<textDocument::EditorLine>& lines);

// A row of the table, as build() makes it.
struct Row {
    QString text; // the character with its selectors or marks
    Categories categories;
    Problem problem = Problem::None; // for the target the table was built for
    qsizetype count = 0;
    Position first;            // where it occurs first
    qsizetype firstColumn = 1; // the same place, in code points from 1
    // What the file holds for its first occurrence, when the file has bytes
    // for that line.
    std::optional<fileBytes::Found> fileBytes;
    std::array<QString, ColumnCount> cells;  // the texts the table shows
    std::array<quint64, ColumnCount> keys{}; // what sortKey gives, worked out once

    bool flagged() const { return problem != Problem::None; }
};

struct Table {
    QList<Row> rows; // in the order of their first occurrence
    bool selection = false;
    qsizetype characters = 0; // items, every occurrence counted
    qsizetype lines = 0;
    textEncoding::Encoding encoding = textEncoding::Encoding::ShiftJis;
    std::optional<qsizetype>
        bytes; // the text in that encoding; nothing when it could not be encoded
};

// What the table is built from.
struct Source {
    textDocument::EditorContent lines;
    Scope scope;
    Target target = characterCategories::DefaultTarget;
    // The document's encoding and line ends, in which its bytes are counted.
    textEncoding::Encoding encoding = textEncoding::Encoding::ShiftJis;
    textDocument::LineEnds lineEnds = textDocument::LineEnds::CrLf;
    // The file's bytes behind the lines; none for a text without a file.
    fileBytes::Lookup* fileBytes = nullptr;
};

Table build(const Source& source);

// The line above the table: "選択範囲: 12 文字（8 種類）、2 行、Shift-JIS で 26 バイト".
QString summary(const Table& table);

// What the column sorts by when it sorts by code (every column but the
// name and the category): the code as a number, a character's code points,
// the count, the line and column. A code the character lacks sorts after
// every code. Nothing for the columns sorted by their text.
std::optional<quint64> sortKey(const Row& row, Column column);

// Whether the row answers the search: the text typed is part of the
// character, of one of its codes as shown (blanks and letter case aside;
// the Unicode code also as "0x3042"), or of its name. An empty search
// matches every row.
bool matches(const Row& row, QStringView search);

// Where the item `text` occurs next in the scope: the first occurrence
// that begins at or after `from`, else the first of the scope (going
// round). Nothing when the scope holds none.
std::optional<Position> nextOccurrence(const QList<textDocument::EditorLine>& lines,
                                       const Scope& scope, QStringView text, Position from);

} // namespace characterList
