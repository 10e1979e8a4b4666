#pragma once

#include <QLabel>

// One label of the status strip: a caption in a fixed single border that
// reports mouse-button releases and double clicks. The label's size is the
// size of its caption template, whatever caption it shows, so that the
// strip does not move while the captions change.
class StatusLabel : public QLabel {
    Q_OBJECT

public:
    explicit StatusLabel(QWidget* parent = nullptr);

    // The size the caption needs in the label's font, border included.
    QSize sizeForCaption(const QString& caption) const;

    // The caption whose size the label takes.
    void setTemplate(const QString& caption);
    QString captionTemplate() const { return m_template; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void mouseUp(Qt::MouseButton button, const QPoint& globalPosition);
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_template;
};
