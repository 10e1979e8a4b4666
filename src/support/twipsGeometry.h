#pragma once

#include <QRect>
#include <QSize>

class QPaintDevice;

// Window designs are given in twips; these place them in the pixels of the
// device (the widget's screen), at its logical resolution.
namespace twips {

QSize toPixelSize(const QPaintDevice& device, double width, double height);
QRect toPixelRect(const QPaintDevice& device, double left, double top, double width,
                  double height);

} // namespace twips
