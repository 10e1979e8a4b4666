#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// A widget's tooltip whose text is computed only when the tooltip is about
// to show, so that nothing is spent on it while the widget merely changes.
// The text is plain: a character such as "<" is shown as itself, and each
// line break starts a new line. An empty text shows no tooltip.
class LazyToolTip : public QObject {
public:
    using TextSource = std::function<QString()>;

    // Watches the widget, which owns the object.
    LazyToolTip(QWidget* widget, TextSource source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    TextSource m_source;
};
