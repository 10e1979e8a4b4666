/*
 * Holds layout items in a list it owns and deletes them when destroyed. It reports a zero size so
 * it never sizes its widget, and subclasses place the items through widgetAt.
 */
#include "status/PlacingLayout.h"

#include <QWidget>

PlacingLayout::PlacingLayout(QWidget* widget)
    : QLayout(widget)
{
    // With no margins or spacing, the rect given to setGeometry is the area the items are placed
    // in.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

PlacingLayout::~PlacingLayout()
{
    while (!m_items.isEmpty())
        delete m_items.takeLast();
}

void PlacingLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int PlacingLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* PlacingLayout::itemAt(int index) const
{
    // Out-of-range indexes give nullptr, as QLayout expects when it walks the items until null.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* PlacingLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize PlacingLayout::sizeHint() const
{
    return minimumSize();
}

QSize PlacingLayout::minimumSize() const
{
    return {0, 0};
}

QWidget* PlacingLayout::widgetAt(int index) const
{
    const QLayoutItem* item = itemAt(index);
    return item ? item->widget() : nullptr;
}
