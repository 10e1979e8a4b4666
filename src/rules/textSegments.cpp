#include "rules/textSegments.h"

#include "inspector/characterCategories.h"
#include "kanji/codePointText.h"

#include <utility>

namespace textSegments {
namespace {

constexpr char32_t HalfwidthVoicedMark = 0xFF9E;
constexpr char32_t HalfwidthSemiVoicedMark = 0xFF9F;

// Whether the code point goes with the character before it: a mark or a
// selector of its item, or a half-width sound mark after its kana.
bool continues(char32_t codePoint)
{
    return codePoint == HalfwidthVoicedMark || codePoint == HalfwidthSemiVoicedMark ||
           characterCategories::factsOf(codePoint).continuesItem();
}

// The same for the code point at `i`, the common case of a character of
// the BMP looked up in the table directly; `length` gets its code units.
bool continuesAt(QStringView text, qsizetype i, const characterCategories::Facts* bmp,
                 qsizetype& length)
{
    const char16_t unit = text[i].unicode();
    if (!QChar::isSurrogate(unit)) {
        length = 1;
        return unit == HalfwidthVoicedMark || unit == HalfwidthSemiVoicedMark ||
               bmp[unit].continuesItem();
    }
    const codePointText::CodePoint codePoint = codePointText::at(text, i);
    length = codePoint.length;
    return continues(codePoint.value);
}

// How many code units at the start of the text go with what came before.
qsizetype continuingLength(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size()) {
        const codePointText::CodePoint next = codePointText::at(text, end);
        if (!continues(next.value))
            break;
        end += next.length;
    }
    return end;
}

// Where a text that may go on can be cut: before its last character, with
// the code points after it that go with it, since more of them may come;
// a high surrogate at the end may be the first half of one. A CR LF stays
// whole, and nothing goes with a line feed at the end. 0 when the whole
// text may go on.
qsizetype cutPoint(QStringView text)
{
    if (text.endsWith(u'\n'))
        return text.size();
    qsizetype i = text.size();
    if (i > 0 && text[i - 1].isHighSurrogate())
        --i;
    while (i > 0) {
        qsizetype start = i - 1;
        if (text[start].isLowSurrogate() && start > 0 && text[start - 1].isHighSurrogate())
            --start;
        i = start;
        if (!continues(codePointText::at(text, start).value))
            break;
    }
    // Marks after a CR LF: the line end stays whole.
    if (i > 0 && text[i] == u'\n' && text[i - 1] == u'\r')
        --i;
    return i;
}

} // namespace

Position advance(Position start, QStringView text)
{
    forEachLinePart(text, start, [](QStringView, qsizetype, Position) {});
    return start;
}

void forEachLinePart(
    QStringView text, Position& at,
    const std::function<void(QStringView part, qsizetype offset, Position start)>& visit)
{
    qsizetype start = 0;
    qsizetype lineFeed = text.indexOf(u'\n');
    qsizetype carriageReturn = text.indexOf(u'\r');
    while (lineFeed >= 0 || carriageReturn >= 0) {
        const bool crFirst = carriageReturn >= 0 && (lineFeed < 0 || carriageReturn < lineFeed);
        const qsizetype end = crFirst ? carriageReturn : lineFeed;
        visit(text.sliced(start, end - start), start, at);
        start = end + 1;
        if (crFirst && lineFeed == start)
            ++start;
        ++at.line;
        at.column = 1;
        if (lineFeed >= 0 && lineFeed < start)
            lineFeed = text.indexOf(u'\n', start);
        if (carriageReturn >= 0 && carriageReturn < start)
            carriageReturn = text.indexOf(u'\r', start);
    }
    const QStringView rest = text.sliced(start);
    visit(rest, start, at);
    at.column += codePointText::count(rest);
}

void Cutter::feed(QStringView piece, bool last, const std::function<void(const Segment&)>& take)
{
    // What was held back goes on with the piece.
    QString joined;
    QStringView text = piece;
    if (!m_held.isEmpty()) {
        joined.reserve(m_held.size() + piece.size());
        joined += std::exchange(m_held, QString());
        joined += piece;
        text = joined;
    }
    if (m_inRun) {
        const qsizetype marks = continuingLength(text);
        if (marks > 0)
            take({text.first(marks), true});
        text = text.sliced(marks);
        // A high surrogate alone at the end may begin one more mark.
        if (!last && text.size() == 1 && text.front().isHighSurrogate()) {
            m_held = text.toString();
            return;
        }
        if (text.isEmpty() && !last)
            return;
        m_inRun = false;
    }
    const qsizetype end = last ? text.size() : cutPoint(text);
    takeCapped(text.first(end), take);
    m_held = text.sliced(end).toString();
    if (m_held.size() > ItemLimit)
        cutHeld(last, take);
}

// Hands on text that ends where an item ends, cutting any item in it that
// is longer than the limit: its first ItemLimit code units as a segment,
// the marks after them as a run. Such an item has a run of at least
// ItemLimit - 1 code units that go on its first character, which holds a
// multiple of ItemLimit / 2: only there is a run looked for, so that text
// without long runs costs next to nothing.
void Cutter::takeCapped(QStringView text, const std::function<void(const Segment&)>& take)
{
    constexpr qsizetype Step = ItemLimit / 2;
    const characterCategories::Facts* const bmp = characterCategories::bmpFacts();
    const auto codePointBefore = [&](qsizetype i) {
        return text[i - 1].isLowSurrogate() && i > 1 && text[i - 2].isHighSurrogate() ? i - 2
                                                                                      : i - 1;
    };
    qsizetype from = 0; // what is not handed on yet
    qsizetype length = 1;
    for (qsizetype probe = Step; probe < text.size(); probe += Step) {
        qsizetype at = probe;
        if (text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
            --at;
        if (at < from || !continuesAt(text, at, bmp, length))
            continue;
        qsizetype runStart = at;
        while (runStart > from && continuesAt(text, codePointBefore(runStart), bmp, length))
            runStart = codePointBefore(runStart);
        const qsizetype item = runStart > from ? codePointBefore(runStart) : from;
        qsizetype runEnd = at;
        while (runEnd < text.size() && continuesAt(text, runEnd, bmp, length))
            runEnd += length;
        if (runEnd - item > ItemLimit) {
            qsizetype cut = item + ItemLimit;
            if (text[cut].isLowSurrogate() && text[cut - 1].isHighSurrogate())
                --cut;
            take({text.sliced(from, cut - from), false});
            take({text.sliced(cut, runEnd - cut), true});
            from = runEnd;
        }
        probe = runEnd / Step * Step;
    }
    if (from < text.size())
        take({text.sliced(from), false});
}

// The held item has grown beyond the limit: its first ItemLimit code units
// go as a segment of their own, the marks after them as a run.
void Cutter::cutHeld(bool last, const std::function<void(const Segment&)>& take)
{
    qsizetype cut = ItemLimit;
    if (m_held[cut - 1].isHighSurrogate())
        --cut;
    const QString held = std::exchange(m_held, QString());
    take({QStringView(held).first(cut), false});
    QStringView marks = QStringView(held).sliced(cut);
    if (!last && marks.back().isHighSurrogate()) {
        m_held = marks.last(1).toString();
        marks.chop(1);
    }
    if (!marks.isEmpty())
        take({marks, true});
    m_inRun = !last;
}

} // namespace textSegments
