#include "platform/LazyToolTip.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

LazyToolTip::LazyToolTip(QWidget* widget, TextSource source)
    : QObject(widget)
    , m_widget(widget)
    , m_source(std::move(source))
{
    widget->installEventFilter(this);
}

bool LazyToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const QString text = m_source();
    const auto* help = static_cast<QHelpEvent*>(event);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap),
                           m_widget);
    return true;
}
