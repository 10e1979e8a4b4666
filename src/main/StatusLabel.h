#pragma once

#include <QLabel>

// One label of the status strip: a caption in a fixed single border that
// reports mouse-button releases and double clicks to the window.
class StatusLabel : public QLabel {
    Q_OBJECT

public:
    explicit StatusLabel(QWidget* parent = nullptr);

    // The size the caption needs in the label's font, border included.
    QSize sizeForCaption(const QString& caption) const;

signals:
    void mouseUp(Qt::MouseButton button, const QPoint& globalPosition);
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
