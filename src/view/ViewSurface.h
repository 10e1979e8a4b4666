#pragma once

#include <QFrame>
#include <QImage>

#include <cstdint>

// The magnifier's drawing surface: a sunken frame whose inside shows a
// persistent off-screen image. Everything is drawn into the image, which
// repaints the surface whenever it is uncovered and is what gets copied.
// The surface reports a mouse-down (button and modifiers) and a click (a
// release over the surface of the button that went down on it).
class ViewSurface : public QFrame {
    Q_OBJECT

public:
    explicit ViewSurface(QWidget* parent);

    // The picture, sized to the inside of the frame by resizeImage().
    const QImage& image() const { return m_image; }
    QImage& image() { return m_image; }
    void resizeImage();

    // Left and right borders together, in pixels.
    int frameThickness() const;

signals:
    void mouseDown(std::int16_t button, std::int16_t shift);
    void clicked(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_image;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};
