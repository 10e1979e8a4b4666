#pragma once

#include <QLayout>
#include <QList>

// A layout that keeps its items in a list and places them itself, edge to
// edge; it sets no size on the widget it lays out.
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
