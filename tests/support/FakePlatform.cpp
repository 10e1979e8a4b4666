/*
 * Answers each platform call from the test's script. Every override records what it was asked in a
 * public list or counter, then answers from a queue the test filled beforehand, or with a fallback
 * once that queue is empty.
 */
#include "support/FakePlatform.h"

MessageAnswer FakePlatform::messageBox(QWidget*, const QString& text, MessageButtons buttons,
                                       MessageIcon icon, MessageAnswer defaultButton,
                                       const QString& thirdButton)
{
    messages.append({text, buttons, icon, defaultButton, thirdButton});
    // A queued answer is taken even for an Ok-only box. Without one, an Ok-only box answers Ok and
    // any other box answers its default button.
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : defaultButton;
}

QString FakePlatform::inputBox(QWidget*, const QString& prompt, const QString& title,
                               const QString& defaultText, const InputPreview& preview)
{
    prompts.append({prompt, title, defaultText, preview});
    // An empty string stands for Cancel once inputAnswers runs out.
    return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
}

void FakePlatform::beep()
{
    ++beeps;
}

bool FakePlatform::clearClipboard(QString* error)
{
    // While clipboardError is set, every clipboard call fails: it hands that text back through
    // error and leaves the fake clipboard as it was.
    if (!clipboardError.isEmpty()) {
        *error = clipboardError;
        return false;
    }
    // Only successful clears are counted, and each one empties both the text and the image.
    ++clipboardClears;
    clipboard.reset();
    clipboardImage = QImage();
    return true;
}

bool FakePlatform::setClipboardText(const QString& text, QString* error)
{
    if (!clipboardError.isEmpty()) {
        *error = clipboardError;
        return false;
    }
    clipboard = text;
    return true;
}

std::optional<QString> FakePlatform::clipboardText()
{
    if (!clipboardError.isEmpty())
        return std::nullopt;
    // nullopt until text has been set and after a clear, as well as on error.
    return clipboard;
}

bool FakePlatform::setClipboardImage(const QImage& image, QString* error)
{
    if (!clipboardError.isEmpty()) {
        *error = clipboardError;
        return false;
    }
    clipboardImage = image;
    return true;
}

FileDialogAnswer FakePlatform::runFileDialog(QWidget*, const FileDialogRequest& request)
{
    fileDialogRequests.append(request);
    if (!fileDialogAnswers.isEmpty())
        return fileDialogAnswers.dequeue();
    // Cancel is an empty path, with the filter index the request started from.
    return {QString(), request.filterIndex};
}

bool FakePlatform::openDocument(const QString& path)
{
    openedDocuments.append(path);
    return openDocumentResult;
}

InputMethodSwitch& FakePlatform::inputMethodSwitch()
{
    return inputMethod;
}

int FakePlatform::screenFontCount()
{
    // Counted from fonts without raising fontListReads, which only screenFonts() raises.
    return static_cast<int>(fonts.size());
}

QStringList FakePlatform::screenFonts()
{
    ++fontListReads;
    return fonts;
}

QString FakePlatform::programFolder() const
{
    return folder;
}

QString FakePlatform::settingsFolder() const
{
    return folder;
}

QString FakePlatform::argumentString() const
{
    return arguments;
}

QRect FakePlatform::screenGeometry() const
{
    return screenAreas.isEmpty() ? QtPlatform::screenGeometry() : screenAreas.constFirst().geometry;
}

QRect FakePlatform::availableScreenGeometry() const
{
    return screenAreas.isEmpty() ? QtPlatform::availableScreenGeometry()
                                 : screenAreas.constFirst().available;
}

QList<ScreenArea> FakePlatform::screens() const
{
    return screenAreas.isEmpty() ? QtPlatform::screens() : screenAreas;
}
