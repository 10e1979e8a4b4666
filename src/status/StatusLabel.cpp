/*
 * Gives each status label a one-pixel plain box and a size taken from its template caption rather
 * than its text. sizeHint and minimumSizeHint both return that size, so layouts neither grow nor
 * shrink the label as its caption changes. Mouse releases and double clicks go to QLabel first and
 * are then re-emitted as signals.
 */
#include "status/StatusLabel.h"

#include <QMouseEvent>

StatusLabel::StatusLabel(QWidget* parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
}

QSize StatusLabel::sizeForCaption(const QString& caption) const
{
    const QFontMetrics metrics(font());
    // The frame is drawn on both sides: with a one-pixel box, a caption 80 pixels wide gives a
    // width of 82.
    const int border = 2 * frameWidth();
    return {metrics.horizontalAdvance(caption) + border, metrics.height() + border};
}

void StatusLabel::setTemplate(const QString& caption)
{
    // An unchanged template asks for no relayout.
    if (caption == m_template)
        return;
    m_template = caption;
    updateGeometry();
}

QSize StatusLabel::sizeHint() const
{
    return sizeForCaption(m_template);
}

QSize StatusLabel::minimumSizeHint() const
{
    return sizeHint();
}

void StatusLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->globalPosition().toPoint());
}

void StatusLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
