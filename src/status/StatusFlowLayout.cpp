/*
 * Lays out the status labels with statusLayout::FlowLabels. flow gathers each label's visibility
 * and size hint plus a shared row height. heightForWidth uses that flow for the strip's height,
 * and setGeometry uses it to place each label at an offset from the rect's corner.
 */
#include "status/StatusFlowLayout.h"

#include <QWidget>

StatusFlowLayout::StatusFlowLayout(QWidget* strip)
    : PlacingLayout(strip)
{
}

void StatusFlowLayout::setGap(int gap)
{
    m_gap = gap;
    // Invalidating makes the next layout pass flow the labels again with the new gap.
    invalidate();
}

Qt::Orientations StatusFlowLayout::expandingDirections() const
{
    // No expanding directions: the strip takes its height from heightForWidth rather than
    // stretching.
    return {};
}

bool StatusFlowLayout::hasHeightForWidth() const
{
    return true;
}

int StatusFlowLayout::heightForWidth(int width) const
{
    return flow(width).height;
}

void StatusFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const statusLayout::Flow placed = flow(rect.width());
    // Items beyond LabelCount are not placed, and a label the flow gives no position keeps its old
    // geometry.
    for (int i = 0; i < count() && i < statusLayout::LabelCount; ++i) {
        if (placed.positions[i]) {
            QWidget* label = widgetAt(i);
            label->setGeometry(QRect(rect.topLeft() + *placed.positions[i], label->sizeHint()));
        }
    }
}

statusLayout::Flow StatusFlowLayout::flow(int width) const
{
    std::array<statusLayout::LabelBox, statusLayout::LabelCount> boxes;
    for (int i = 0; i < count() && i < statusLayout::LabelCount; ++i) {
        const QWidget* label = widgetAt(i);
        // Hidden labels still pass their size, and the flow decides what a hidden box takes.
        boxes[i] = {!label->isHidden(), label->sizeHint()};
    }
    // The labels share one height, the first label's.
    const int rowHeight = count() > 0 ? widgetAt(0)->sizeHint().height() : 0;
    return statusLayout::FlowLabels(boxes, width, m_gap, rowHeight);
}
