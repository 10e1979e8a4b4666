/*
 * Gives each problem kind its own fixed background colour. Both the highlighter's character format
 * and the legend icons are built from it, so the text and the legends show the same colour.
 */
#include "editor/checkColours.h"

#include <QPainter>
#include <QPixmap>

namespace checkColours {
namespace {

constexpr int LegendIconSize = 16;
// The room a character that draws nothing is given, in pixels.
constexpr qreal RoomOfTheInvisible = 4;

} // namespace

QColor background(Problem problem)
{
    switch (problem) {
    case Problem::CannotEncode:
        return QColor(0xFF, 0xB0, 0xB0);
    case Problem::VendorDependent:
        return QColor(0xFF, 0xDD, 0x80);
    case Problem::LookAlike:
        return QColor(0xB4, 0xD2, 0xFF);
    case Problem::None:
        break;
    }
    // None gets a default-constructed QColor, which is invalid.
    return {};
}

QTextCharFormat format(Problem problem, bool drawsNothing)
{
    QTextCharFormat format;
    format.setBackground(background(problem));
    if (drawsNothing) {
        // Absolute letter spacing adds RoomOfTheInvisible pixels to the character's advance, so a
        // zero-width character gets a visible coloured width.
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(RoomOfTheInvisible);
    }
    return format;
}

QIcon legendIcon(Problem problem)
{
    QPixmap square(LegendIconSize, LegendIconSize);
    square.fill(background(problem));
    QPainter painter(&square);
    painter.setPen(Qt::darkGray);
    // The outline is drawn one pixel short of the size so that its right and bottom edges stay
    // inside the pixmap.
    painter.drawRect(0, 0, LegendIconSize - 1, LegendIconSize - 1);
    painter.end();
    // The legend's entries are disabled; their squares keep their colour.
    QIcon icon;
    icon.addPixmap(square, QIcon::Normal);
    icon.addPixmap(square, QIcon::Disabled);
    return icon;
}

} // namespace checkColours
