/*
 * Places the status strip's labels and the client area's widgets by hand, through Qt's layout
 * calls. PlacingLayout holds the items and reports a zero size, so it never imposes a size on the
 * widget it lays out. StatusFlowLayout reads each label's visibility and current size, has
 * statusLayout::FlowLabels compute the rows, and moves each label to the position returned.
 * TextAndStripLayout asks the flow layout for the strip's height at the client width. It has
 * statusLayout::PlaceTextAndStrip split the client area, sets the text box's and the strip's
 * geometry, then lays out the labels inside the strip.
 */
#include "main/StatusFlowLayout.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

// ---------------------------------------------------------------------------
// Items placed by the layout itself

PlacingLayout::PlacingLayout(QWidget* widget)
    : QLayout(widget)
{
    // No margins and no spacing keep the items edge to edge, and SetNoConstraint stops the layout
    // from resizing its widget to a hint.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

PlacingLayout::~PlacingLayout()
{
    // The layout owns its items and deletes them; deleting a widget item leaves the widget it
    // wraps to that widget's parent.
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
    // An index out of range gives null, which is the answer QLayout expects from itemAt when it
    // walks the items until null.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* PlacingLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize PlacingLayout::sizeHint() const
{
    // A zero hint and a zero minimum leave the whole size to the window.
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

// ---------------------------------------------------------------------------
// The labels' flow

StatusFlowLayout::StatusFlowLayout(QWidget* strip)
    : PlacingLayout(strip)
{
}

void StatusFlowLayout::setGap(int gap)
{
    m_gap = gap;
    invalidate();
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
    // Only the first LabelCount items are placed. A label with no position in the flow is left
    // where it is.
    for (int i = 0; i < count() && i < statusLayout::LabelCount; ++i) {
        if (placed.positions[i])
            widgetAt(i)->move(rect.topLeft() + *placed.positions[i]);
    }
}

statusLayout::Flow StatusFlowLayout::flow(int width) const
{
    std::array<statusLayout::LabelBox, statusLayout::LabelCount> boxes;
    // Entries past count() keep their default LabelBox.
    for (int i = 0; i < count() && i < statusLayout::LabelCount; ++i) {
        const QWidget* label = widgetAt(i);
        boxes[i] = {!label->isHidden(), label->size()};
    }
    // The labels share one height, the first label's.
    const int rowHeight = count() > 0 ? widgetAt(0)->height() : 0;
    return statusLayout::FlowLabels(boxes, width, m_gap, rowHeight);
}

// ---------------------------------------------------------------------------
// The client area

TextAndStripLayout::TextAndStripLayout(QWidget* client, QWidget* strip, StatusFlowLayout* flow)
    : PlacingLayout(client)
    , m_strip(strip)
    , m_flow(flow)
{
}

QWidget* TextAndStripLayout::shownTextBox() const
{
    for (int i = 0; i < count(); ++i) {
        QWidget* widget = widgetAt(i);
        if (widget && widget != m_strip && !widget->isHidden())
            return widget;
    }
    return nullptr;
}

void TextAndStripLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QSize client = rect.size();
    // A zero width, as before the window is first laid out, or a hidden strip skips the flow
    // altogether.
    const bool flowing = client.width() > 0 && !m_strip->isHidden();
    // A hidden strip keeps its height and takes none of the client area.
    const int stripHeight = flowing ? m_flow->heightForWidth(client.width()) : 0;
    const QRect strip(m_strip->pos(),
                      QSize(m_strip->width(), flowing ? stripHeight : m_strip->height()));

    QWidget* box = shownTextBox();
    const statusLayout::ClientPlacement placement = statusLayout::PlaceTextAndStrip(
        client, stripHeight, {box ? box->geometry() : QRect(), strip});
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        // The cursor is saved before the resize and set back only when the resize left it at
        // another anchor or position, so an unchanged cursor is not set again.
        const QTextCursor selection = edit->textCursor();
        edit->setGeometry(placement.textBox);
        const QTextCursor now = edit->textCursor();
        if (now.anchor() != selection.anchor() || now.position() != selection.position())
            edit->setTextCursor(selection);
    } else if (box) {
        box->setGeometry(placement.textBox);
    }
    m_strip->setGeometry(placement.strip);
    // The flow's rect starts at the origin because label positions are added to rect.topLeft() and
    // must be relative to the strip.
    if (flowing)
        m_flow->setGeometry(QRect(QPoint(), placement.strip.size()));
}

void TextAndStripLayout::reflow()
{
    // invalidate() drops cached geometry, and activate() lays out now rather than on a later
    // event.
    invalidate();
    activate();
}
