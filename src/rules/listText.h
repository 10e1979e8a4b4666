#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The character table as text for elsewhere: tab-separated for the
// clipboard, CSV for a file that spreadsheet programs open as it is.
namespace listText {

// A header line and a line per row, the cells separated by tabs, each line
// ended by "\n". A tab or line break inside a cell becomes a blank.
QString tabSeparated(const QStringList& header, const QList<QStringList>& rows);

// The same as a CSV file: UTF-8 beginning with its byte-order mark, lines
// ended by CR LF, a cell holding a comma, a double quote or a line break
// enclosed in double quotes with its double quotes doubled.
QByteArray csvFile(const QStringList& header, const QList<QStringList>& rows);

} // namespace listText
