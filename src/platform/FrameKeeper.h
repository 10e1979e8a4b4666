#pragma once

#include "system/FrameFit.h"

#include <QObject>
#include <QRect>

class QTimer;
class QWidget;

// Gives a top-level window the outer frame it is meant to have once the
// window manager has framed it. The frame is known only after the window is
// shown, sometimes later still and without an event of its own, so the
// keeper fits the client area whenever the window reports a new frame and
// looks for one a while after the window appears or changes state. A moment
// after a real frame has been fitted the window settles: from then on what
// the user does with it is left alone.
class FrameKeeper : public QObject {
public:
    // Watches the window, which owns the keeper.
    explicit FrameKeeper(QWidget* window);

    // Places the window so that its outer frame becomes `outer`, now and
    // once the frame is known.
    void aim(const QRect& outer);

    // Until the window has settled on the frame aimed at.
    bool pending() const { return m_fit.pending(); }

    // The window's outer frame in its normal state. A window not yet shown
    // normal with its frame since it was aimed is still meant to have the
    // frame aimed at.
    QRect outerNormalGeometry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins decoration() const;
    void fit();
    void watch();

    QWidget* m_window;
    QTimer* m_watch;
    FrameFit m_fit;
};
