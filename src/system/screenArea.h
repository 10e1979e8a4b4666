#pragma once

#include <QRect>

// A screen of the desktop, in pixels: its whole area and the part of it
// that windows may take (without panels and docks).
struct ScreenArea {
    QRect geometry;
    QRect available;
};
