/*
 * Places the shown text box above the status strip by passing their geometries and the strip's
 * flow height to statusLayout::PlaceTextAndStrip. The text box is the first widget that is not the
 * strip and not hidden. A QPlainTextEdit keeps its cursor and selection across the new geometry.
 * reflow makes the whole layout run at once.
 */
#include "status/TextAndStripLayout.h"

#include "rules/statusLayout.h"
#include "status/StatusStrip.h"

#include <QPlainTextEdit>
#include <QTextCursor>

TextAndStripLayout::TextAndStripLayout(QWidget* client, StatusStrip* strip)
    : PlacingLayout(client)
    , m_strip(strip)
{
}

QWidget* TextAndStripLayout::shownTextBox() const
{
    // The search skips the strip and hidden widgets, and yields null when none is left.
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
    // The flow is used only with a width above zero and a shown strip. Otherwise the strip's
    // present height goes into its rectangle.
    const bool flowing = client.width() > 0 && !m_strip->isHidden();
    // A hidden strip keeps its height and takes none of the client area.
    const int stripHeight = flowing ? m_strip->heightForWidth(client.width()) : 0;
    const QRect strip(m_strip->pos(),
                      QSize(m_strip->width(), flowing ? stripHeight : m_strip->height()));

    QWidget* box = shownTextBox();
    const statusLayout::ClientPlacement placement = statusLayout::PlaceTextAndStrip(
        client, stripHeight, {box ? box->geometry() : QRect(), strip});
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        // The cursor is taken before the resize and set again only if its anchor or position
        // moved.
        const QTextCursor selection = edit->textCursor();
        edit->setGeometry(placement.textBox);
        const QTextCursor now = edit->textCursor();
        if (now.anchor() != selection.anchor() || now.position() != selection.position())
            edit->setTextCursor(selection);
    } else if (box) {
        box->setGeometry(placement.textBox);
    }
    m_strip->setGeometry(placement.strip);
    // placeLabels uses the strip's size, so it must run after the strip's new geometry is set.
    if (flowing)
        m_strip->placeLabels();
}

void TextAndStripLayout::reflow()
{
    // invalidate drops cached sizes, then activate runs setGeometry now.
    invalidate();
    activate();
}
