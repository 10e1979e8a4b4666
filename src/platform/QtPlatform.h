#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class DBusInputMethodSwitch;

// The desktop as Qt offers it.
class QtPlatform : public Platform {
public:
    // The program's arguments after its own name, as systemPath keeps them
    // (a name whose bytes are not UTF-8 stays that name).
    explicit QtPlatform(QStringList arguments = {});
    ~QtPlatform() override;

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

    // Made at its first use, so that a program that never asks for it
    // opens no connection.
    InputMethodSwitch& inputMethodSwitch() override;

    int screenFontCount() override;
    QStringList screenFonts() override;

    QRect screenGeometry() const override;
    QRect availableScreenGeometry() const override;
    QList<ScreenArea> screens() const override;
    QPointF pixelsPerInch() const override;

    QString programFolder() const override;
    QString settingsFolder() const override;
    QString argumentString() const override;

private:
    void watchFontDatabase();

    QStringList m_arguments;
    std::unique_ptr<DBusInputMethodSwitch> m_inputMethodSwitch;

    // The number of font families Qt offers, counted when the list was last
    // read and forgotten whenever Qt reports that its font database changed.
    std::optional<int> m_fontCount;
    // Receives that report; the connection ends with this object.
    QObject m_fontWatch;
    QMetaObject::Connection m_fontWatchConnection;
};
