#pragma once

class QWidget;

// Switches the desktop's Japanese input on for a text box that has just got
// the keyboard focus, as the text boxes' input-method mode 1 asks. The
// program's switch talks to the running input-method framework
// (DBusInputMethodSwitch); tests script one. Switching never waits for the
// framework and never tells the user anything: where there is no framework,
// no Japanese input method or no answer, nothing happens.
class InputMethodSwitch {
public:
    virtual ~InputMethodSwitch() = default;

    // Asked in the box's focus-in handler. Returns at once; the framework is
    // told once it knows of the focus, and only while the box still has it.
    virtual void switchOn(QWidget* box) = 0;
};
