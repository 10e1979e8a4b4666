#pragma once

#include "main/statusLayout.h"

#include <QLayout>
#include <QList>

// A layout that keeps its items in a list and places them itself, edge to
// edge; it sets no size on the widget it lays out (the window does).
class PlacingLayout : public QLayout {
public:
    explicit PlacingLayout(QWidget* widget);
    ~PlacingLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

protected:
    QWidget* widgetAt(int index) const;

private:
    QList<QLayoutItem*> m_items;
};

// Lays the labels of the status strip out in rows by the label-flow rule
// (statusLayout::FlowLabels). Each label keeps the size the window gave it
// for its caption template; the layout only moves it. The strip's height
// for a width is the height of the flow at that width.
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

// Lays the client area out: the text box that is shown above, the status
// strip below it with the height its labels' flow needs at the client's
// width (statusLayout::PlaceTextAndStrip). The text boxes' caret and
// selection survive the new geometry.
class TextAndStripLayout : public PlacingLayout {
public:
    TextAndStripLayout(QWidget* client, QWidget* strip, StatusFlowLayout* flow);

    void setGeometry(const QRect& rect) override;

    // Lays the client area out now, the labels' flow included.
    void reflow();

private:
    QWidget* shownTextBox() const;

    QWidget* m_strip;
    StatusFlowLayout* m_flow;
};
