/*
 * Computes pixel positions for the status labels and splits the client area between the text box
 * and the strip.
 */
#include "rules/statusLayout.h"

namespace statusLayout {

Flow FlowLabels(const std::array<LabelBox, LabelCount>& labels, int clientWidth, int gap,
                int rowHeight)
{
    Flow flow;
    int x = 0;
    int y = 0;
    for (int i = 0; i < LabelCount; ++i) {
        const LabelBox& label = labels[i];
        if (!label.visible)
            continue;
        // Wrapping uses the label's own height. With widths of 100, a gap of 4 and a client width
        // of 250, two labels share a row and the third goes to x 0 one row down.
        if (x != 0 && x + label.size.width() >= clientWidth) {
            x = 0;
            y += label.size.height() + gap;
        }
        flow.positions[i] = QPoint(x, y);
        x += label.size.width() + gap;
    }
    flow.height = x > 0 ? y + rowHeight : y;
    return flow;
}

ClientPlacement PlaceTextAndStrip(QSize client, int stripHeight, ClientPlacement previous)
{
    // Height and width are decided separately, and each keeps the previous value when the client
    // is too small.
    ClientPlacement placement = previous;
    if (client.height() > stripHeight) {
        placement.textBox = QRect(0, 0, placement.textBox.width(), client.height() - stripHeight);
        placement.strip.moveTo(0, client.height() - stripHeight);
    }
    if (client.width() > 0) {
        placement.textBox = QRect(0, 0, client.width(), placement.textBox.height());
        placement.strip = QRect(0, placement.strip.top(), client.width(), placement.strip.height());
    }
    return placement;
}

} // namespace statusLayout
