#pragma once

#include <QList>
#include <QStringList>

// Which lines of an edited text are lines of the text before the edit.
namespace lineDiff {

// For each line of `after`, the index of the line of `before` it keeps, or
// -1 for a changed or new line. The kept lines are a longest common
// subsequence of the two (common start and end first, then Myers' method
// on the middle). When the middle differs in more than maxEdits lines the
// search stops and the middle counts as changed: the result is then a
// common subsequence, only not the longest.
QList<qsizetype> MatchLines(const QStringList& before, const QStringList& after,
                            qsizetype maxEdits = 4000);

} // namespace lineDiff
