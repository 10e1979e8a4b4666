#pragma once

#include "inspector/characterCategories.h"

#include <QColor>
#include <QIcon>
#include <QTextCharFormat>

// How the editor marks a flagged character: a background colour per kind
// of problem, shown again in the legends of the menu and the results window.
namespace checkColours {

using characterCategories::Problem;

// The background of a character with the problem (invalid for None).
QColor background(Problem problem);

// The format the highlighter gives such a character. A character that
// draws nothing (a zero-width space, a direction mark) gets a little room
// of its own, so that its colour shows.
QTextCharFormat format(Problem problem, bool drawsNothing);

// A small square of the colour, for a legend (the same when disabled).
QIcon legendIcon(Problem problem);

} // namespace checkColours
