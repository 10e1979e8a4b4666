/*
 * Builds the text --convert writes. Each category fix asked for runs as its own round over the
 * text the previous round left, and the line ends are changed in one last round. Each round keeps
 * its edits with their places before and after, and sourcePosition walks them back from the last
 * round to the first to turn a place in the result into a place in the source.
 */
#include "command/textFixes.h"

#include "inspector/characterFixes.h"

#include <QStringList>

#include <algorithm>

namespace textFixes {
namespace {

// UTF-8 and UTF-16 write every character, either form of a variant too.
bool writesEitherForm(Encoding to)
{
    return !textEncoding::Info(to).canLose;
}

// The line end the option asks for; empty to keep each.
QString lineEndText(LineEnds lineEnds)
{
    switch (lineEnds) {
    case LineEnds::CrLf:
        return QStringLiteral("\r\n");
    case LineEnds::Lf:
        return QStringLiteral("\n");
    case LineEnds::Keep:
        break;
    }
    return {};
}

} // namespace

Target fixTarget(Category category, Encoding to)
{
    if (category == Category::Cp932JisVariant)
        return writesEitherForm(to) ? Target::Unicode : Target::Cp932;
    // Mail carries the fewest characters: every character of the other
    // categories is flagged for it.
    return Target::Mail;
}

FixedText::FixedText(QStringView text, const QList<Category>& fixes, Encoding to, LineEnds lineEnds)
    : m_text(text.toString())
{
    for (const Category category : fixes) {
        // Positions refer to the text as the earlier rounds left it, hence one round per category.
        const QList<characterFixes::Edit> found =
            characterFixes::editsFor(m_text, category, fixTarget(category, to));
        QList<Edit> edits;
        QStringList replacements;
        for (const characterFixes::Edit& edit : found) {
            edits.append({edit.position, edit.length, 0, edit.replacement.size()});
            replacements << edit.replacement;
        }
        apply(edits, replacements);
    }
    const QString lineEnd = lineEndText(lineEnds);
    if (lineEnd.isEmpty())
        return;
    QList<Edit> edits;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar unit = m_text[i];
        if (unit != u'\r' && unit != u'\n')
            continue;
        // A CR followed by LF is one line end; a lone CR or LF is one on its own. Only ends that
        // differ from the one asked for become edits: with Lf asked, "a\r\nb\n" gets the single
        // edit {1, 2} to "\n".
        const qsizetype length =
            unit == u'\r' && i + 1 < m_text.size() && m_text[i + 1] == u'\n' ? 2 : 1;
        if (QStringView(m_text).sliced(i, length) != lineEnd)
            edits.append({i, length, 0, lineEnd.size()});
        i += length - 1;
    }
    apply(edits, QStringList(edits.size(), lineEnd));
}

void FixedText::apply(const QList<Edit>& edits, const QStringList& replacements)
{
    if (edits.isEmpty())
        return;
    QList<Edit> round = edits;
    QString fixed;
    fixed.reserve(m_text.size());
    qsizetype done = 0; // code units of m_text taken
    // Edits must come in ascending order and must not overlap, since each step copies the text
    // from the end of the previous edit up to the start of this one.
    for (qsizetype k = 0; k < round.size(); ++k) {
        Edit& edit = round[k];
        fixed += QStringView(m_text).sliced(done, edit.from - done);
        // The edit's place in the new text, which sourcePosition searches by.
        edit.to = fixed.size();
        fixed += replacements[k];
        done = edit.from + edit.fromLength;
    }
    fixed += QStringView(m_text).sliced(done);
    m_text = std::move(fixed);
    m_rounds.append(std::move(round));
}

qsizetype FixedText::sourcePosition(qsizetype position) const
{
    for (auto round = m_rounds.crbegin(); round != m_rounds.crend(); ++round) {
        // The last edit that begins at or before the position.
        const auto after =
            std::upper_bound(round->begin(), round->end(), position,
                             [](qsizetype p, const Edit& edit) { return p < edit.to; });
        // A position before the round's first edit is unchanged by that round.
        if (after == round->begin())
            continue;
        const Edit& edit = *std::prev(after);
        // With the CRLF round {from 1, fromLength 2, to 1, toLength 1}, fixed position 1 lies in
        // the replacement and maps to 1; fixed position 2 maps to 1 + 2 + (2 − 1 − 1) = 3, the b
        // of "a\r\nb".
        if (position < edit.to + edit.toLength)
            position = edit.from;
        else
            position = edit.from + edit.fromLength + (position - edit.to - edit.toLength);
    }
    return position;
}

} // namespace textFixes
