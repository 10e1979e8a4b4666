/*
 * Wraps one single-shot QTimer set to RestMs: each start resets its countdown, so the work runs
 * once, after the last restart.
 */
#include "editor/RestTimer.h"

RestTimer::RestTimer(std::function<void()> work, QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(RestMs);
    connect(&m_timer, &QTimer::timeout, this, std::move(work));
}

void RestTimer::restart()
{
    m_timer.start();
}

void RestTimer::stop()
{
    m_timer.stop();
}
