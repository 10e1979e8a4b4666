#pragma once

#include "rules/statusLayout.h"
#include "status/PlacingLayout.h"

// Lays the labels of the status strip out in rows by the label-flow rule
// (statusLayout::FlowLabels). Each label takes the size it asks for (its
// caption template's); the strip's height for a width is the height of the
// flow at that width.
class StatusFlowLayout : public PlacingLayout {
public:
    explicit StatusFlowLayout(QWidget* strip);

    // The space between labels and between rows, in pixels.
    void setGap(int gap);

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    statusLayout::Flow flow(int width) const;

    int m_gap = 0;
};
