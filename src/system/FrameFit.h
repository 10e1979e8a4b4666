#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

// The window manager frames a window only after it is shown, and may report
// the frame later still, or in steps (a window restored from maximised first
// reports the frame it had while maximised). FrameFit holds the outer frame a
// window is meant to have and answers, for each decoration the window
// reports, the client size that gives that frame. The window settles it a
// moment after a real frame (any side not 0, a title bar alone included) has
// been fitted; from then on what the user does is left alone.
class FrameFit {
public:
    void aim(const QRect& outer);

    // The client size to set for this decoration, or nothing when the
    // decoration was fitted already or the window has settled.
    std::optional<QSize> refit(const QMargins& decoration);
    void settle() { m_pending = false; }

    // The outer frame aimed at.
    QRect outer() const { return m_outer; }
    // Until the window has settled.
    bool pending() const { return m_pending; }
    // Whether a real frame has been fitted.
    bool framed() const { return m_fitted && !m_fitted->isNull(); }
    // The decoration fitted last (none before the first fit).
    QMargins decoration() const { return m_fitted.value_or(QMargins()); }

private:
    QRect m_outer;
    std::optional<QMargins> m_fitted;
    bool m_pending = false;
};
