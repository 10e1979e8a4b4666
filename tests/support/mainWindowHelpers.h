#pragma once

#include "settings/SettingsRecord.h"
#include "support/FakePlatform.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;
class QLabel;
class fomMain;
class KanjiTextBox;
class QAction;
class Platform;

// What main() sets up for the process before its window (the font
// substitutes), then a main window on the platform given.
std::unique_ptr<fomMain> startMainWindow(Platform& platform, SettingsRecord& settings);

// The window's menu entry of that objectName. A name the window does not
// have ends the test with a failure.
QAction* menuAction(const QWidget* window, const QString& name);

// Types text as a keyboard does: one key press and release per character,
// the event carrying the character (QTest::keyClicks only types Latin-1).
void typeText(QWidget* target, const QString& text);

// Presses one key with modifiers and releases it.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {});

// Closes a window as its close box does: a close request from the window
// system, which the widget sees as a spontaneous close event.
void closeAsWindowSystem(QWidget* window);

// The title as the window system shows it: Qt puts "*" for the "[*]" of
// the title while the window is modified, and nothing otherwise.
QString shownTitle(const QWidget* window);

// Selects from anchor to position in the text box (equal: just the caret).
void selectRange(KanjiTextBox* box, int anchor, int position);

// A main window on a scripted platform whose program folder is a fresh
// temporary folder (so its settings file stays there). The window starts
// with the default settings, or with those `prepare` makes of them, read
// from the settings file as at every start; `settings` is its record.
struct MainWindowFixture {
    explicit MainWindowFixture(const std::function<void(SettingsRecord&)>& prepare = {});
    ~MainWindowFixture();

    KanjiTextBox* textBox() const;
    QLabel* label(int index) const;
    QString caption(int index) const;

    QTemporaryDir folder;
    FakePlatform platform;
    SettingsRecord settings;
    std::unique_ptr<fomMain> window;
};
