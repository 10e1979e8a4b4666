#pragma once

#include "inspector/characterCategories.h"

#include <QList>
#include <QString>
#include <QStringView>

// The fixes of the character check that have one right answer: half-width
// katakana to full-width (ｶﾞ → ガ), a code page 932 / JIS variant to the
// form the target carries, invisible characters removed, a radical to the
// ideograph NFKC gives, a compatibility ideograph and a combining sequence
// to their NFC form. A fix touches only the items flagged for the target.
namespace characterFixes {

using characterCategories::Category;
using characterCategories::Target;

// Whether the category has a fix at all (a variation sequence has none:
// which glyph was meant is not known).
bool hasFix(Category category);

// One replacement in a line.
struct Edit {
    qsizetype position = 0; // UTF-16 code units within the line
    qsizetype length = 0;
    QString replacement;
    int items = 0; // how many of the check's items it replaces
    bool operator==(const Edit&) const = default;
};

// The edits that fix the category's items flagged for the target in the
// line, in order; items whose fix would change nothing are left alone.
QList<Edit> editsFor(QStringView line, Category category, Target target);

// What a fix changes in a whole text, to tell the user before it applies:
// each distinct change with how often it happens, in the order first met.
struct Change {
    QString from;
    QString to;
    int count = 0;
    bool operator==(const Change&) const = default;
};
struct Summary {
    int items = 0; // the check's items that change
    QList<Change> changes;
};
void addToSummary(Summary& summary, QStringView line, const QList<Edit>& edits);

// The question asked before the fix applies, naming how many characters
// change and to what (the first few changes).
QString questionText(Category category, Target target, const Summary& summary);

// The text with every JIS form that code page 932 lacks replaced by the
// form Windows writes for it: 〜 − ‖ ¢ £ ¬ — become ～ － ∥ ￠ ￡ ￢ ―.
QString toWindowsForms(const QString& text);

} // namespace characterFixes
