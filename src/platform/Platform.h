#pragma once

#include "system/screenArea.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class InputMethodSwitch;
class QImage;
class QWidget;

// What the windows ask of the desktop: message boxes, the input prompt,
// the beep, the clipboard, the file dialogs, opening a document with its
// associated program, the input method, the screen and the program's own
// folder and arguments. The program uses QtPlatform; tests answer through
// a scripted fake, so no window of ours talks to these facilities directly.

// YesNoThird: はい, いいえ and a third button whose caption is given.
enum class MessageButtons { Ok, YesNo, YesNoCancel, YesNoThird };
enum class MessageIcon { None, Critical, Exclamation, Information };
enum class MessageAnswer { Ok, Yes, No, Cancel, Third };

// What an input prompt shows under its field while the user types: the
// text typed, turned into a line of its own (say, what it stands for).
using InputPreview = std::function<QString(const QString& typed)>;

struct FileDialogRequest {
    enum class Mode { Open, Save };

    Mode mode = Mode::Open;
    QString title;
    QStringList filters;   // Qt's form, "Name (*.txt)"
    int filterIndex = 1;   // 1-based index of the type shown first
    QString initialFolder; // empty: the dialog's own default folder
    QString initialName;
    bool fileMustExist = false;
    bool pathMustExist = false;
};

struct FileDialogAnswer {
    QString path;        // empty when cancelled
    int filterIndex = 1; // the type chosen, 1-based
};

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box titled "Quorvin". Returns the button chosen;
    // closing the box without choosing answers No (Yes/No, Yes/No/third) or
    // Cancel (Yes/No/Cancel). `thirdButton` is the caption of the third
    // button of YesNoThird.
    virtual MessageAnswer messageBox(QWidget* owner, const QString& text, MessageButtons buttons,
                                     MessageIcon icon, MessageAnswer defaultButton,
                                     const QString& thirdButton = {}) = 0;
    // A modal input prompt. Returns the text typed, the empty text on Cancel.
    // With a preview, the line it gives for the text in the field is shown
    // under the field and follows every change.
    virtual QString inputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& defaultText, const InputPreview& preview = {}) = 0;
    virtual void beep() = 0;

    // Clipboard. On failure the result is false and *error describes it.
    virtual bool clearClipboard(QString* error) = 0;
    virtual bool setClipboardText(const QString& text, QString* error) = 0;
    virtual std::optional<QString> clipboardText() = 0;
    virtual bool setClipboardImage(const QImage& image, QString* error) = 0;

    // The standard open and save dialogs.
    virtual FileDialogAnswer runFileDialog(QWidget* owner, const FileDialogRequest& request) = 0;
    // Opens a document with the program the desktop associates with it.
    // False when the desktop could not (no desktop, no such program).
    virtual bool openDocument(const QString& path) = 0;

    // The switch that turns the desktop's Japanese input on for a text box
    // that gets the keyboard focus.
    virtual InputMethodSwitch& inputMethodSwitch() = 0;

    // The names of the fonts installed for the screen (each by its
    // Japanese name where it has one), and their number.
    virtual int screenFontCount() = 0;
    virtual QStringList screenFonts() = 0;

    // The screen in pixels, and its logical pixels per inch in x and y.
    virtual QRect screenGeometry() const = 0;
    virtual QPointF pixelsPerInch() const = 0;
    // The part of the screen that windows may take (without panels and
    // docks); the whole screen where the platform says nothing else.
    virtual QRect availableScreenGeometry() const { return screenGeometry(); }
    // Every screen of the desktop, the primary one (the screen above) first.
    virtual QList<ScreenArea> screens() const
    {
        return {{screenGeometry(), availableScreenGeometry()}};
    }

    // The folder of the program file, and its whole argument string.
    virtual QString programFolder() const = 0;
    // The folder of the settings file: the program folder while it is
    // writable, else the user's configuration folder.
    virtual QString settingsFolder() const = 0;
    virtual QString argumentString() const = 0;
};
