#pragma once

class QWidget;

namespace modForeWindow {

// Switches a window's always-on-top state; its place and size stay as they
// are, and a shown window stays shown.
void ForeWindowOn(QWidget* window);
void ForeWindowOff(QWidget* window);

} // namespace modForeWindow
