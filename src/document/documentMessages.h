#pragma once

#include "document/DocumentModel.h"

#include <QString>

// The window title that names the document, and the messages of loading
// and saving. Each message names the file by its name alone (PathFileName)
// in straight double quotation marks.
namespace documentMessages {

// "Quorvin" for a new document, else "Quorvin － " and the file's name.
QString WindowTitle(const QString& documentPath);
// The same, followed by the encoding in parentheses when it is not
// Shift-JIS: "Quorvin － a.txt (UTF-8)".
QString WindowTitle(const QString& documentPath, textEncoding::Encoding encoding);

// Asked before unsaved changes would be dropped: "\"a.txt\" への変更を
// 保存しますか？", or "変更を保存しますか？" for a document without a file.
QString SaveChangesQuestion(const QString& documentPath);

// "\"a.txt\" はすでに存在します。上書きしますか？"
QString OverwriteQuestion(const QString& path);
// "\"a.txt\" の書きこみに失敗しました。"
QString WriteFailureMessage(const QString& path);
// "\"a.txt\" の読み込みに失敗しました。"
QString ReadFailureMessage(const QString& path);

// The question saving asks before it writes: overwrite an existing file, a
// file changed or deleted by another program, the source of a cut document, or
// characters the encoding lacks. Of those, U+FFFD stands for bytes that did
// not decode when the file was read; they are named as such, not as a
// character the user typed.
QString SaveQuestionText(const DocumentModel::SaveQuestion& question);

// "互換文字に置き換えて保存": the lossy-save question's third way out for a
// Shift-JIS document, saving the JIS forms as the forms Windows writes.
QString WindowsFormsChoice();

// How many lost characters the lossy-save question names one by one.
inline constexpr qsizetype LostCharactersNamed = 5;

} // namespace documentMessages
