#include "main/StatusFlowLayout.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

namespace {

// Both layouts place their widgets themselves, edge to edge, and leave the
// size of the widget they lay out to the window.
void prepare(QLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

void deleteItems(QList<QLayoutItem*>& items)
{
    while (!items.isEmpty())
        delete items.takeLast();
}

QLayoutItem* itemOf(const QList<QLayoutItem*>& items, int index)
{
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QLayoutItem* takeItem(QList<QLayoutItem*>& items, int index)
{
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// The labels' flow

StatusFlowLayout::StatusFlowLayout(QWidget* strip)
    : QLayout(strip)
{
    prepare(this);
}

StatusFlowLayout::~StatusFlowLayout()
{
    deleteItems(m_items);
}

void StatusFlowLayout::setGap(int gap)
{
    m_gap = gap;
    invalidate();
}

void StatusFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int StatusFlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* StatusFlowLayout::itemAt(int index) const
{
    return itemOf(m_items, index);
}

QLayoutItem* StatusFlowLayout::takeAt(int index)
{
    return takeItem(m_items, index);
}

QSize StatusFlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize StatusFlowLayout::minimumSize() const
{
    return {0, 0};
}

Qt::Orientations StatusFlowLayout::expandingDirections() const
{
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
    for (int i = 0; i < count() && i < statusLayout::LabelCount; ++i) {
        if (placed.positions[i])
            m_items[i]->widget()->move(rect.topLeft() + *placed.positions[i]);
    }
}

statusLayout::Flow StatusFlowLayout::flow(int width) const
{
    std::array<statusLayout::LabelBox, statusLayout::LabelCount> boxes;
    for (int i = 0; i < count() && i < statusLayout::LabelCount; ++i) {
        const QWidget* label = m_items[i]->widget();
        boxes[i] = {!label->isHidden(), label->size()};
    }
    const int rowHeight = m_items.isEmpty() ? 0 : m_items.first()->widget()->height();
    return statusLayout::FlowLabels(boxes, width, m_gap, rowHeight);
}

// ---------------------------------------------------------------------------
// The client area

TextAndStripLayout::TextAndStripLayout(QWidget* client, QWidget* strip, StatusFlowLayout* flow)
    : QLayout(client)
    , m_strip(strip)
    , m_flow(flow)
{
    prepare(this);
}

TextAndStripLayout::~TextAndStripLayout()
{
    deleteItems(m_items);
}

void TextAndStripLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int TextAndStripLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* TextAndStripLayout::itemAt(int index) const
{
    return itemOf(m_items, index);
}

QLayoutItem* TextAndStripLayout::takeAt(int index)
{
    return takeItem(m_items, index);
}

QSize TextAndStripLayout::sizeHint() const
{
    return minimumSize();
}

QSize TextAndStripLayout::minimumSize() const
{
    return {0, 0};
}

QWidget* TextAndStripLayout::shownTextBox() const
{
    for (QLayoutItem* item : m_items) {
        QWidget* widget = item->widget();
        if (widget && widget != m_strip && !widget->isHidden())
            return widget;
    }
    return nullptr;
}

void TextAndStripLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QSize client = rect.size();
    const bool flowing = client.width() > 0 && !m_strip->isHidden();
    // A hidden strip keeps its height and takes none of the client area.
    const int stripHeight = flowing ? m_flow->heightForWidth(client.width()) : 0;
    const QRect strip(m_strip->pos(),
                      QSize(m_strip->width(), flowing ? stripHeight : m_strip->height()));

    QWidget* box = shownTextBox();
    const statusLayout::ClientPlacement placement = statusLayout::PlaceTextAndStrip(
        client, stripHeight, {box ? box->geometry() : QRect(), strip});
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        const QTextCursor selection = edit->textCursor();
        edit->setGeometry(placement.textBox);
        const QTextCursor now = edit->textCursor();
        if (now.anchor() != selection.anchor() || now.position() != selection.position())
            edit->setTextCursor(selection);
    } else if (box) {
        box->setGeometry(placement.textBox);
    }
    m_strip->setGeometry(placement.strip);
    if (flowing)
        m_flow->setGeometry(QRect(QPoint(), placement.strip.size()));
}

void TextAndStripLayout::reflow()
{
    invalidate();
    activate();
}
