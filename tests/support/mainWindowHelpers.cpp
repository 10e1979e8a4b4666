/*
 * Builds and drives a main window for tests: events go straight to widgets, menu entries and
 * status labels are found by objectName, and the fixture saves any prepared settings into its
 * temporary folder before the window starts.
 */
#include "support/mainWindowHelpers.h"

#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "platform/fontSubstitutes.h"
#include "settings/settingsFile.h"
#include "support/settingsFixtures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTextCursor>
#include <QWindow>

QAction* menuAction(const QWidget* window, const QString& name)
{
    auto* found = window->findChild<QAction*>(name);
    // qFatal ends the whole test process, so a misspelt name never becomes a null dereference.
    if (!found)
        qFatal("no menu entry named %s", qPrintable(name));
    return found;
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void typeText(QWidget* target, const QString& text)
{
    // One event per code point, not per UTF-16 unit, so a character outside the BMP goes as one
    // event carrying both surrogates.
    for (const uint codePoint : text.toUcs4())
        pressKey(target, 0, Qt::NoModifier,
                 QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1));
}

void closeAsWindowSystem(QWidget* window)
{
    QCloseEvent request;
    // Sent to the QWindow rather than the widget, the path a close request from the window system
    // takes.
    QApplication::instance()->notify(window->windowHandle(), &request);
}

QString shownTitle(const QWidget* window)
{
    QString title = window->windowTitle();
    // A title "メモ[*]" shows as "メモ*" while modified and as "メモ" otherwise.
    return title.replace(QLatin1String("[*]"),
                         window->isWindowModified() ? QStringLiteral("*") : QString());
}

std::unique_ptr<fomMain> startMainWindow(Platform& platform, SettingsRecord& settings)
{
    fontSubstitutes::InstallFontSubstitutes();
    return std::make_unique<fomMain>(platform, settings);
}

void selectRange(KanjiTextBox* box, int anchor, int position)
{
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

MainWindowFixture::MainWindowFixture(const std::function<void(SettingsRecord&)>& prepare)
{
    platform.folder = folder.path();
    // Without prepare no settings file is written and the window starts from an empty folder.
    if (prepare) {
        SettingsRecord initial = defaultSettings();
        prepare(initial);
        settingsFile::SaveSettings(initial, folder.path());
    }
    window = startMainWindow(platform, settings);
}

MainWindowFixture::~MainWindowFixture() = default;

KanjiTextBox* MainWindowFixture::textBox() const
{
    return window->visibleTextBox();
}

QLabel* MainWindowFixture::label(int index) const
{
    return window->findChild<QLabel*>(QStringLiteral("lblStatus(%1)").arg(index));
}

QString MainWindowFixture::caption(int index) const
{
    return label(index)->text();
}
