#include "view/characterPicture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace characterPicture {

namespace {

// The em height at which a glyph without an outline is measured first.
constexpr int PictureMeasureEm = 128;

QFont atPixelSize(const QFont& face, int pixels)
{
    QFont font = face;
    font.setPixelSize(std::max(pixels, 1));
    return font;
}

// The pixels a drawing of the text covers within the area given, its
// baseline at y = 0 and its start at x = 0.
QRect drawnInk(const QString& text, const QFont& font, const QRect& area)
{
    QImage drawing(area.size(), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(-area.topLeft(), text);
    }
    QRect covered;
    for (int y = 0; y < drawing.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        for (int x = 0; x < drawing.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                covered |= QRect(x, y, 1, 1);
        }
    }
    return covered.translated(area.topLeft());
}

// The ink of a glyph drawn as a picture (a colour emoji), whose metrics need
// not match the picture: drawn first at a small size with room of an em
// around its line box, then at its own size in that ink scaled up, with
// room to spare.
QRectF pictureInk(const QString& text, const QFont& font)
{
    const QFont small = atPixelSize(font, PictureMeasureEm);
    const int em = PictureMeasureEm;
    const int advance = static_cast<int>(std::ceil(QFontMetricsF(small).horizontalAdvance(text)));
    const QRect rough = drawnInk(text, small, QRect(-em, -2 * em, advance + 3 * em, 3 * em));
    if (rough.isEmpty())
        return {};
    const double scale = static_cast<double>(font.pixelSize()) / em;
    const QRectF expected(QPointF(rough.topLeft()) * scale, QSizeF(rough.size()) * scale);
    const double spare = std::max(expected.width(), expected.height()) / 8.0 + 2.0;
    return drawnInk(text, font, expected.adjusted(-spare, -spare, spare, spare).toAlignedRect());
}

// Qt draws nothing of a picture glyph (a colour emoji) once its outline has
// been asked for in the same font, so outlines come from a font of their
// own: the same face, hinted otherwise.
QFont outlineFontFor(const QFont& font)
{
    QFont outlineFont = font;
    outlineFont.setHintingPreference(font.hintingPreference() == QFont::PreferNoHinting
                                         ? QFont::PreferVerticalHinting
                                         : QFont::PreferNoHinting);
    return outlineFont;
}

// The ink of the text drawn in the font, its baseline at y = 0 and its start
// at x = 0: the bounds of its outlines, or of the pixels a glyph without an
// outline covers.
QRectF inkOf(const QString& text, const QFont& font)
{
    QPainterPath outline;
    outline.addText(0.0, 0.0, outlineFontFor(font), text);
    if (!outline.isEmpty())
        return outline.boundingRect();
    return pictureInk(text, font);
}

// Where the text goes, and in which font: its baseline origin.
struct Placement {
    QFont font;
    QPointF origin;
    bool visible = false;
};

Placement place(const QString& text, const QFont& face, const QSize& surface)
{
    const int side = std::min(surface.width(), surface.height());
    Placement placement;
    placement.font = atPixelSize(face, side);
    QRectF ink = inkOf(text, placement.font);
    if (ink.isEmpty())
        return placement; // a blank or a character that draws nothing
    const double margin = MarginShare * side;
    const double scale = std::min({1.0, (surface.width() - 2 * margin) / ink.width(),
                                   (surface.height() - 2 * margin) / ink.height()});
    if (scale < 1.0) {
        placement.font = atPixelSize(face, static_cast<int>(std::floor(side * scale)));
        ink = inkOf(text, placement.font);
    }
    placement.origin = QRectF(QPointF(0, 0), QSizeF(surface)).center() - ink.center();
    placement.visible = true;
    return placement;
}

} // namespace

void paint(QImage& image, const QString& text, const QFont& face, const QColor& background,
           const QColor& foreground)
{
    if (image.isNull())
        return;
    // The picture is laid out in its own pixels: at a device pixel ratio of
    // 2 the character covers twice the pixels it covers on a plain screen.
    const qreal ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1.0);
    image.fill(background);
    if (!text.isEmpty()) {
        const Placement placement = place(text, face, image.size());
        if (placement.visible) {
            QPainter painter(&image);
            painter.setFont(placement.font);
            painter.setPen(foreground);
            painter.drawText(placement.origin, text);
        }
    }
    image.setDevicePixelRatio(ratio);
}

} // namespace characterPicture
