#pragma once

#include "inspector/statusCaptions.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

// Where the status labels go and how the text box and the status strip
// share the client area. All lengths are pixels.
namespace statusLayout {

inline constexpr int LabelCount = statusCaptions::FieldCount;

struct LabelBox {
    bool visible = false;
    QSize size;
};

struct Flow {
    std::array<std::optional<QPoint>, LabelCount> positions; // none for hidden labels
    int height = 0;                                          // of the strip
};

// Flows the visible labels into rows, left to right. A label that is not
// the first of its row starts a new row when its right edge would reach
// the client width (x + w >= clientWidth). `gap` separates labels and rows.
// The strip's height is (rows - 1) × (label height + gap) + label height,
// 0 when no label is visible; `rowHeight` is the labels' common height.
Flow FlowLabels(const std::array<LabelBox, LabelCount>& labels, int clientWidth, int gap,
                int rowHeight);

struct ClientPlacement {
    QRect textBox;
    QRect strip;
};

// The text box above, the strip below, leaving `stripHeight` at the bottom
// of the client area (the strip keeps its own height). A client area no
// taller than that keeps the previous vertical placement; an empty client
// width keeps the previous widths.
ClientPlacement PlaceTextAndStrip(QSize client, int stripHeight, ClientPlacement previous);

} // namespace statusLayout
