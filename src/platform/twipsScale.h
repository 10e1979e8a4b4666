#pragma once

#include "system/twips.h"

#include <QPaintDevice>
#include <QPointF>
#include <QRect>

namespace twips {

// Places a design given in twips on a screen, in whole pixels: x and
// widths with the horizontal resolution, y and heights with the vertical.
class Scale {
public:
    explicit Scale(QPointF pixelsPerInch)
        : m_pixelsPerInch(pixelsPerInch)
    {
    }
    // The scale of the screen a widget (or any paint device) is on.
    static Scale of(const QPaintDevice& device)
    {
        return Scale(QPointF(device.logicalDpiX(), device.logicalDpiY()));
    }

    int x(double twips) const { return pixels(twips, m_pixelsPerInch.x()); }
    int y(double twips) const { return pixels(twips, m_pixelsPerInch.y()); }
    QSize size(double width, double height) const { return {x(width), y(height)}; }
    QRect rect(double left, double top, double width, double height) const
    {
        return {QPoint(x(left), y(top)), size(width, height)};
    }

private:
    static int pixels(double twips, double pixelsPerInch)
    {
        return static_cast<int>(roundHalfEven(toPixels(twips, pixelsPerInch)));
    }

    QPointF m_pixelsPerInch;
};

} // namespace twips
