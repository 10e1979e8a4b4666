#pragma once

#include "main/statusLayout.h"

#include <QLayout>
#include <QList>

// Lays the labels of the status strip out in rows by the label-flow rule
// (statusLayout::FlowLabels). Each label keeps the size the window gave it
// for its caption template; the layout only moves it. The strip's height
// for a width is the height of the flow at that width.
class StatusFlowLayout : public QLayout {
public:
    explicit StatusFlowLayout(QWidget* strip);
    ~StatusFlowLayout() override;

    // The space between labels and between rows, in pixels.
    void setGap(int gap);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    statusLayout::Flow flow(int width) const;

    QList<QLayoutItem*> m_items;
    int m_gap = 0;
};

// Lays the client area out: the text box that is shown above, the status
// strip below it with the height its labels' flow needs at the client's
// width (statusLayout::PlaceTextAndStrip). The text boxes' caret and
// selection survive the new geometry.
class TextAndStripLayout : public QLayout {
public:
    TextAndStripLayout(QWidget* client, QWidget* strip, StatusFlowLayout* flow);
    ~TextAndStripLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    // Lays the client area out now, the labels' flow included.
    void reflow();

private:
    QWidget* shownTextBox() const;

    QWidget* m_strip;
    StatusFlowLayout* m_flow;
    QList<QLayoutItem*> m_items;
};
