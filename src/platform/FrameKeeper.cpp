#include "platform/FrameKeeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// How often and how long after the window appears the window manager's
// frame is looked for, and how long after it is first known the window
// settles, in milliseconds.
constexpr int WatchInterval = 50;
constexpr int WatchTime = 3000;
constexpr int SettleTime = 500;

bool inNormalState(const QWidget* window)
{
    return !(window->windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

FrameKeeper::FrameKeeper(QWidget* window)
    : QObject(window)
    , m_window(window)
    , m_watch(new QTimer(this))
{
    m_watch->setInterval(WatchInterval);
    connect(m_watch, &QTimer::timeout, this, &FrameKeeper::fit);
    window->installEventFilter(this);
}

void FrameKeeper::aim(const QRect& outer)
{
    m_fit.aim(outer);
    // A top-level move places the outer frame. Until the window manager has
    // framed the window its client takes the outer size less the frame known
    // now (none before the first showing), and is fitted again later.
    m_window->move(outer.topLeft());
    if (const std::optional<QSize> client = m_fit.refit(decoration()))
        m_window->resize(*client);
}

QRect FrameKeeper::outerNormalGeometry() const
{
    if (m_fit.pending() && (!m_window->isVisible() || !inNormalState(m_window)))
        return m_fit.outer();
    if (inNormalState(m_window))
        return m_window->frameGeometry();
    return m_window->normalGeometry().marginsAdded(m_fit.decoration());
}

bool FrameKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowStateChange:
            watch();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            fit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

QMargins FrameKeeper::decoration() const
{
    const QRect outer = m_window->frameGeometry();
    const QRect client = m_window->geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

// Gives the normal window the outer frame aimed at, for the frame the window
// manager reports now. A window opened maximised or minimised gets it when
// it is first restored.
void FrameKeeper::fit()
{
    if (!m_fit.pending()) {
        m_watch->stop();
        return;
    }
    if (!m_window->isVisible() || !inNormalState(m_window))
        return;
    const bool wasFramed = m_fit.framed();
    if (const std::optional<QSize> client = m_fit.refit(decoration())) {
        m_window->move(m_fit.outer().topLeft());
        m_window->resize(*client);
    }
    if (!wasFramed && m_fit.framed())
        QTimer::singleShot(SettleTime, this, [this] { m_fit.settle(); });
}

// The frame may be reported some time after the window appears or is
// restored, without an event of its own: it is looked for a while.
void FrameKeeper::watch()
{
    if (!m_fit.pending())
        return;
    m_watch->start();
    QTimer::singleShot(WatchTime, m_watch, &QTimer::stop);
    fit();
}
