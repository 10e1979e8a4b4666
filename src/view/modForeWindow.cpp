#include "view/modForeWindow.h"

#include <QWidget>
#include <QWindow>

namespace modForeWindow {

namespace {

// Changing the flags through QWidget::setWindowFlags would re-create the
// native window and hide it; handing them to the existing window instead
// lets the window system switch the state in place.
void setStaysOnTop(QWidget* window, bool onTop)
{
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window->windowFlags())
        return;
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}

} // namespace

void ForeWindowOn(QWidget* window)
{
    setStaysOnTop(window, true);
}

void ForeWindowOff(QWidget* window)
{
    setStaysOnTop(window, false);
}

} // namespace modForeWindow
