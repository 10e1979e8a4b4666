#pragma once

#include <QString>

// The window title that names the document, and the messages of loading
// and saving. Each message names the file by its name alone (PathFileName)
// in straight double quotation marks.
namespace documentMessages {

// "Quorvin" for a new document, else "Quorvin － " and the file's name.
QString WindowTitle(const QString& documentPath);

// "\"a.txt\" はすでに存在します。上書きしますか？"
QString OverwriteQuestion(const QString& path);
// "\"a.txt\" の書きこみに失敗しました。"
QString WriteFailureMessage(const QString& path);
// "\"a.txt\" の読み込みに失敗しました。"
QString ReadFailureMessage(const QString& path);

} // namespace documentMessages
