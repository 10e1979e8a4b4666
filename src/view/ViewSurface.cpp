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

void ViewSurface::resizeImage()
{
    const QSize inside = contentsRect().size();
    if (m_image.size() == inside)
        return;
    m_image = inside.isEmpty() ? QImage() : QImage(inside, QImage::Format_RGB32);
    if (!m_image.isNull())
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
    if (m_image.size() != inside.size())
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
