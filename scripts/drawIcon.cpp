// Draws the program icon, the character 文 ("writing") in white strokes on
// an indigo tile, into resources/icons/quorvin-<size>.png. The strokes are
// drawn here, not taken from a font. Build and run it only to change the
// icon:
//   cmake --build build --target quorvin_draw_icon
//   build/quorvin_draw_icon resources/icons
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int Canvas = 256; // the drawing is laid out on a 256 × 256 grid

void drawTile(QPainter& painter)
{
    QLinearGradient fill(0, 16, 0, 240);
    fill.setColorAt(0.0, QColor(0x4a, 0x5c, 0xc8));
    fill.setColorAt(1.0, QColor(0x23, 0x2f, 0x86));
    painter.setPen(QPen(QColor(0x1a, 0x23, 0x66), 4));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(16, 16, 224, 224), 44, 44);
}

void drawGlyph(QPainter& painter, double strokeWidth)
{
    QPainterPath strokes;
    // The dot on top.
    strokes.moveTo(122, 46);
    strokes.lineTo(134, 76);
    // The long horizontal.
    strokes.moveTo(60, 98);
    strokes.lineTo(196, 98);
    // The sweep falling to the left.
    strokes.moveTo(168, 106);
    strokes.cubicTo(152, 160, 112, 196, 58, 216);
    // The sweep falling to the right, ending in a flat tail.
    strokes.moveTo(90, 106);
    strokes.cubicTo(106, 158, 146, 196, 204, 212);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(strokes);
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / Canvas, double(size) / Canvas);
    drawTile(painter);
    // Small icons get bolder strokes so that the character stays legible.
    drawGlyph(painter, size <= 32 ? 30.0 : 24.0);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = folder.filePath(QStringLiteral("quorvin-%1.png").arg(size));
        if (!drawIcon(size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
