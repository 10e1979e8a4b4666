/*
 * Copies text or an image to the clipboard through Platform: each copy clears the clipboard and
 * then sets the content, and on failure told shows one OK message box and yields false.
 */
#include "platform/clipboardCopy.h"

#include "platform/Platform.h"

namespace clipboardCopy {
namespace {

bool told(Platform& platform, QWidget* owner, const QString& failureMessage, const QString& error)
{
    platform.messageBox(owner, failureMessage + QStringLiteral("\r\n") + error, MessageButtons::Ok,
                        MessageIcon::None, MessageAnswer::Ok);
    return false;
}

} // namespace

QString copyFailed()
{
    return QStringLiteral("クリップボードへのコピーに失敗しました。");
}

bool copyText(Platform& platform, QWidget* owner, const QString& text,
              const QString& failureMessage)
{
    QString error;
    // The && stops at the first failing step, so error holds the reason given by that step.
    if (platform.clearClipboard(&error) && platform.setClipboardText(text, &error))
        return true;
    return told(platform, owner, failureMessage, error);
}

bool copyImage(Platform& platform, QWidget* owner, const QImage& image)
{
    QString error;
    if (platform.clearClipboard(&error) && platform.setClipboardImage(image, &error))
        return true;
    return told(platform, owner, copyFailed(), error);
}

} // namespace clipboardCopy
