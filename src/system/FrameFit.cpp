/*
 * Stores the outer frame aimed at and answers, once for each new decoration, the client size
 * inside it.
 */
#include "system/FrameFit.h"

void FrameFit::aim(const QRect& outer)
{
    m_outer = outer;
    m_fitted.reset();
    m_pending = true;
}

std::optional<QSize> FrameFit::refit(const QMargins& decoration)
{
    // A decoration equal to the last one fitted gives nothing, and aim resets the last fit, so the
    // first report after aim always fits. An outer 800x600 with margins 1, 30, 1, 1 gives 798x569.
    if (!m_pending || m_fitted == decoration)
        return std::nullopt;
    m_fitted = decoration;
    return m_outer.marginsRemoved(decoration).size();
}
