#include "view/viewGeometry.h"

#include "platform/twipsScale.h"
#include "settings/SettingsRecord.h"

namespace viewGeometry {

namespace {

constexpr double SideTwips = 4800.0; // 240 points of drawing surface
constexpr int FrameFactor = 4;

} // namespace

QRect defaultFrame(const QRect& screen, int surfaceFramePixels, const QPointF& pixelsPerInch)
{
    const double frameTwips = twips::fromPixels(surfaceFramePixels, pixelsPerInch.x());
    const double side = FrameFactor * frameTwips + SideTwips;
    const twips::Scale scale(pixelsPerInch);
    const int width = scale.x(side);
    const int height = scale.y(side);
    return {screen.x() + screen.width() - width, screen.y(), width, height};
}

void record(const QRect& frame, SettingsRecord& settings)
{
    settings.BigLeft = ClampToInt16(frame.x());
    settings.BigTop = ClampToInt16(frame.y());
    settings.BigWidth = ClampToInt16(frame.width());
    settings.BigHeight = ClampToInt16(frame.height());
}

} // namespace viewGeometry
