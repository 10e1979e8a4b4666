#include "view/ViewSurface.h"

#include "view/mouseKeyState.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int BorderPixels = 2;

} // namespace

ViewSurface::ViewSurface(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderPixels);
    setFocusPolicy(Qt::NoFocus);
    // The frame and the image (or the background) cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The picture has the screen's pixels, not the window's logical ones, so
// that it is sharp on a high-density screen and copied at full resolution.
void ViewSurface::resizeImage()
{
    const QSize inside = contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(inside) * ratio).toSize();
    if (m_image.size() == pixels && m_image.devicePixelRatio() == ratio)
        return;
    m_image = inside.isEmpty() ? QImage() : QImage(pixels, QImage::Format_RGB32);
    if (m_image.isNull())
        return;
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(palette().color(QPalette::Base));
}

int ViewSurface::frameThickness() const
{
    return 2 * frameWidth();
}

void ViewSurface::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (m_image.deviceIndependentSize() != QSizeF(inside.size()))
        painter.fillRect(inside, palette().color(QPalette::Base));
    painter.drawImage(inside.topLeft(), m_image);
}

void ViewSurface::mousePressEvent(QMouseEvent* event)
{
    m_pressedButton = event->button();
    emit mouseDown(mouseKeyState::buttonCode(event->button()),
                   mouseKeyState::shiftState(event->modifiers()));
}

void ViewSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const bool sameButton = event->button() == m_pressedButton;
    m_pressedButton = Qt::NoButton;
    if (sameButton && rect().contains(event->position().toPoint()))
        emit clicked(event->globalPosition().toPoint());
}
