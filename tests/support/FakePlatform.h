#pragma once

#include "platform/InputMethodSwitch.h"
#include "platform/QtPlatform.h"

#include <QImage>
#include <QList>
#include <QQueue>

// An input-method switch that records the boxes it was asked to switch on
// for, in order, and talks to no framework.
class ScriptedInputMethodSwitch : public InputMethodSwitch {
public:
    void switchOn(QWidget* box) override { requests.append(box); }

    QList<QWidget*> requests;
};

// The desktop as tests script it. Every message box, prompt, beep,
// clipboard call, file dialog, document opening and input-method switch is
// recorded, and the answers come from queues the test fills beforehand.
// Screen metrics come from Qt (the offscreen platform in tests) unless the
// test sets screens.
class FakePlatform : public QtPlatform {
public:
    struct Message {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
        MessageAnswer defaultButton;
        QString thirdButton;
    };
    struct Prompt {
        QString prompt;
        QString title;
        QString defaultText;
        InputPreview preview; // empty when the prompt shows none
    };

    MessageAnswer messageBox(QWidget* owner, const QString& text, MessageButtons buttons,
                             MessageIcon icon, MessageAnswer defaultButton,
                             const QString& thirdButton = {}) override;
    QString inputBox(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& defaultText, const InputPreview& preview = {}) override;
    void beep() override;

    bool clearClipboard(QString* error) override;
    bool setClipboardText(const QString& text, QString* error) override;
    std::optional<QString> clipboardText() override;
    bool setClipboardImage(const QImage& image, QString* error) override;

    FileDialogAnswer runFileDialog(QWidget* owner, const FileDialogRequest& request) override;
    bool openDocument(const QString& path) override;
    InputMethodSwitch& inputMethodSwitch() override;

    int screenFontCount() override;
    QStringList screenFonts() override;

    // The scripted screens when there are any (the primary one first),
    // else Qt's.
    QRect screenGeometry() const override;
    QRect availableScreenGeometry() const override;
    QList<ScreenArea> screens() const override;

    QString programFolder() const override;
    // The settings file lives in `folder` too.
    QString settingsFolder() const override;
    QString argumentString() const override;

    // Answers, taken in order. With none queued a message box answers with
    // its default button, a prompt with Cancel, a file dialog with Cancel.
    QQueue<MessageAnswer> messageAnswers;
    QQueue<QString> inputAnswers;
    QQueue<FileDialogAnswer> fileDialogAnswers;

    // What the program did.
    QList<Message> messages;
    QList<Prompt> prompts;
    QList<FileDialogRequest> fileDialogRequests;
    QStringList openedDocuments;
    ScriptedInputMethodSwitch inputMethod;
    int beeps = 0;

    // The fake clipboard. Set clipboardError to make every clipboard call fail.
    QString clipboardError;
    std::optional<QString> clipboard;
    QImage clipboardImage;
    int clipboardClears = 0;

    // The fake font list; fontListReads counts calls of screenFonts().
    QStringList fonts;
    int fontListReads = 0;

    QList<ScreenArea> screenAreas;

    bool openDocumentResult = true;
    QString folder;
    QString arguments;
};
