#include "view/viewGeometry.h"

#include "settings/SettingsRecord.h"
#include "support/twips.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace viewGeometry {

namespace {

constexpr double SideTwips = 4800.0;   // 240 points of drawing surface
constexpr int FrameFactor = 4;

int pixels(double twipsLength, double pixelsPerInch)
{
    return static_cast<int>(twips::roundHalfEven(twips::toPixels(twipsLength, pixelsPerInch)));
}

std::int16_t toField(int value)
{
    constexpr int low = std::numeric_limits<std::int16_t>::min();
    constexpr int high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

} // namespace

QRect defaultFrame(const QRect& screen, int surfaceFramePixels, const QPointF& pixelsPerInch)
{
    const double frameTwips = twips::fromPixels(surfaceFramePixels, pixelsPerInch.x());
    const double side = FrameFactor * frameTwips + SideTwips;
    const int width = pixels(side, pixelsPerInch.x());
    const int height = pixels(side, pixelsPerInch.y());
    return {screen.x() + screen.width() - width, screen.y(), width, height};
}

void record(const QRect& frame, SettingsRecord& settings)
{
    settings.BigLeft = toField(frame.x());
    settings.BigTop = toField(frame.y());
    settings.BigWidth = toField(frame.width());
    settings.BigHeight = toField(frame.height());
}

} // namespace viewGeometry
