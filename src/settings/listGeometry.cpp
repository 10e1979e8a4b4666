/*
 * Chooses where the character table's window opens, either its kept frame or its designed size
 * centred on the owner, and stores its frame in the List keys.
 */
#include "settings/listGeometry.h"

#include "settings/SettingsRecord.h"
#include "settings/frameSetting.h"

namespace listGeometry {

QRect startFrame(const SettingsRecord& settings, const QRect& ownerFrame, const QRect& available,
                 const QSize& designed)
{
    // This is the same test as frameSetting::kept: the -1 defaults, or any width or height of 0 or
    // less, mean no kept frame.
    if (settings.ListWidth > 0 && settings.ListHeight > 0) {
        const QRect kept(settings.ListLeft, settings.ListTop, settings.ListWidth,
                         settings.ListHeight);
        return windowPlacement::FitToScreen(kept, available);
    }
    QRect frame(QPoint(), designed);
    // moveCenter keeps the designed size and only shifts the frame.
    frame.moveCenter(ownerFrame.center());
    return windowPlacement::FitToScreen(frame, available);
}

void record(const QRect& frame, SettingsRecord& settings)
{
    settings.ListLeft = ClampToInt16(frame.x());
    settings.ListTop = ClampToInt16(frame.y());
    settings.ListWidth = ClampToInt16(frame.width());
    settings.ListHeight = ClampToInt16(frame.height());
}

} // namespace listGeometry
