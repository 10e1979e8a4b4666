/*
 * Builds the window title and the load and save messages from a document path, naming the file by
 * its file name only.
 */
#include "main/documentMessages.h"

#include "support/appTitle.h"
#include "support/modStdLib.h"

namespace documentMessages {
namespace {

QString quotedName(const QString& path)
{
    // The folder is dropped, so a path ending in a.txt shows as "a.txt" in quotes.
    return u'"' + modStdLib::PathFileName(path) + u'"';
}

} // namespace

QString WindowTitle(const QString& documentPath)
{
    // A new document has no file name to add, so the title is the application's title without a
    // separator.
    if (documentPath.isEmpty())
        return appTitle();
    // Blank, U+FF0D FULLWIDTH HYPHEN-MINUS, blank.
    const QString separator = QStringLiteral(" \uFF0D ");
    return appTitle() + separator + modStdLib::PathFileName(documentPath);
}

QString OverwriteQuestion(const QString& path)
{
    return quotedName(path) + QStringLiteral(" はすでに存在します。上書きしますか？");
}

QString WriteFailureMessage(const QString& path)
{
    return quotedName(path) + QStringLiteral(" の書きこみに失敗しました。");
}

QString ReadFailureMessage(const QString& path)
{
    return quotedName(path) + QStringLiteral(" の読み込みに失敗しました。");
}

} // namespace documentMessages
