#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

// A widget's tooltip whose text is computed only when the tooltip is about
// to show, so that nothing is spent on it while the widget merely changes.
// The text is plain: a character such as "<" is shown as itself, each line
// break starts a new line, and a line is never wrapped (a Japanese line
// could otherwise break between any two characters, "92" and "区66点"). An
// empty text shows no tooltip.
class LazyToolTip : public QObject {
public:
    using TextSource = std::function<QString()>;

    // Watches the widget, which owns the object.
    LazyToolTip(QWidget* widget, TextSource source);

    // What the widget describes has changed: a tooltip of this widget that
    // is showing is built again (or hidden when there is nothing to tell).
    // Nothing is computed while none shows.
    void refresh();

    // The tooltip's rich text for a plain text.
    static QString richText(const QString& plain);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QPoint& globalPosition, const QString& text);
    bool showing() const;

    QWidget* m_widget;
    TextSource m_source;
    // Where the tooltip was last shown and what it said.
    QPoint m_shownAt;
    QString m_shownText;
};
