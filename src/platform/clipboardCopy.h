#pragma once

#include <QString>

class Platform;
class QImage;
class QWidget;

// Putting a copy on the clipboard the way every window of the program
// does: the clipboard is emptied first, and a failure is told to the user
// in a message box, the message followed by the platform's reason.
namespace clipboardCopy {

// "クリップボードへのコピーに失敗しました。"
QString copyFailed();

// The text on the clipboard; false, after the message, when it failed.
bool copyText(Platform& platform, QWidget* owner, const QString& text,
              const QString& failureMessage = copyFailed());

// The picture on the clipboard; false, after the message, when it failed.
bool copyImage(Platform& platform, QWidget* owner, const QImage& image);

} // namespace clipboardCopy
