/*
 * Joins a header and rows into one text, cell by cell, either tab-separated for the clipboard or
 * as UTF-8 CSV bytes.
 */
#include "rules/listText.h"

namespace listText {
namespace {

QString plainCell(QString cell)
{
    // Tabs and line breaks would split a cell or a row, so each becomes a blank; the number of
    // cells per line stays as given.
    for (QChar& c : cell) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return cell;
}

QString csvCell(const QString& cell)
{
    // A cell such as a"b becomes "a""b"; a cell with none of these characters stays bare.
    const bool quoted =
        cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r');
    if (!quoted)
        return cell;
    QString doubled = cell;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

template <typename Cell>
QString joinedLines(const QStringList& header, const QList<QStringList>& rows, QChar separator,
                    const QString& lineEnd, Cell cell)
{
    QString text;
    const auto addLine = [&](const QStringList& cells) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += separator;
            text += cell(cells[i]);
        }
        text += lineEnd;
    };
    addLine(header);
    for (const QStringList& row : rows)
        addLine(row);
    return text;
}

} // namespace

QString tabSeparated(const QStringList& header, const QList<QStringList>& rows)
{
    return joinedLines(header, rows, u'\t', QStringLiteral("\n"), plainCell);
}

QByteArray csvFile(const QStringList& header, const QList<QStringList>& rows)
{
    // These three bytes are the UTF-8 byte-order mark, put before the encoded text.
    return QByteArrayLiteral("\xEF\xBB\xBF") +
           joinedLines(header, rows, u',', QStringLiteral("\r\n"), csvCell).toUtf8();
}

} // namespace listText
