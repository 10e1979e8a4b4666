/*
 * Computes a widget's tooltip text only when Qt asks for a tooltip: the event filter catches the
 * widget's ToolTip event, asks the text source and shows the result as escaped, unwrapped rich
 * text. The position and text last shown are kept, so refresh can rebuild a tooltip still showing
 * in place.
 */
#include "platform/LazyToolTip.h"

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

LazyToolTip::LazyToolTip(QWidget* widget, TextSource source)
    : QObject(widget)
    , m_widget(widget)
    , m_source(std::move(source))
{
    widget->installEventFilter(this);
}

QString LazyToolTip::richText(const QString& plain)
{
    QStringList lines = plain.split(u'\n');
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    // Each line is escaped on its own and joined with <br>, and white-space:pre stops wrapping;
    // "a<b\nc" gives <p style="white-space:pre">a&lt;b<br>c</p>.
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

bool LazyToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    show(static_cast<QHelpEvent*>(event)->globalPos(), m_source());
    // Returning true stops Qt from showing the widget's own tooltip as well.
    return true;
}

void LazyToolTip::refresh()
{
    if (showing())
        show(m_shownAt, m_source());
}

void LazyToolTip::show(const QPoint& globalPosition, const QString& text)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        m_shownText.clear();
        return;
    }
    m_shownAt = globalPosition;
    m_shownText = richText(text);
    QToolTip::showText(globalPosition, m_shownText, m_widget);
}

// A tooltip shows for the widget under the mouse; the one showing is this
// object's while it still says what this object put there.
bool LazyToolTip::showing() const
{
    return !m_shownText.isEmpty() && m_widget->underMouse() && QToolTip::isVisible() &&
           QToolTip::text() == m_shownText;
}
