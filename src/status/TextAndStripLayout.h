#pragma once

#include "status/PlacingLayout.h"

class StatusStrip;

// Lays the client area out: the text box that is shown above, the status
// strip below it with the height its labels' flow needs at the client's
// width (statusLayout::PlaceTextAndStrip). The text boxes' caret and
// selection survive the new geometry.
class TextAndStripLayout : public PlacingLayout {
public:
    TextAndStripLayout(QWidget* client, StatusStrip* strip);

    void setGeometry(const QRect& rect) override;

    // Lays the client area out now, the labels' flow included.
    void reflow();

private:
    QWidget* shownTextBox() const;

    StatusStrip* m_strip;
};
