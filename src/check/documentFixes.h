#pragma once

#include "inspector/characterFixes.h"

class QTextDocument;

// A fix of the character check applied to an editor's document: what it
// would change, then the change itself as one step of the document's undo.
namespace documentFixes {

using characterCategories::Category;
using characterCategories::Target;

// What the fix would change in the document.
characterFixes::Summary summarize(const QTextDocument& document, Category category, Target target);

// Applies the fix to every block as one edit (one undo step); returns the
// number of the check's items it changed.
int apply(QTextDocument& document, Category category, Target target);

} // namespace documentFixes
