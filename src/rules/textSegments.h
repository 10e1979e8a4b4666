#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// A long text that arrives in pieces (a file decoded a piece at a time),
// cut into segments that can each be checked, fixed and written on their
// own, and the lines and columns of what is in them.
namespace textSegments {

// Where a character stands: its line and column, both from 1, columns in
// code points. Lines end at CR LF, LF or CR.
struct Position {
    qsizetype line = 1;
    qsizetype column = 1;
    bool operator==(const Position&) const = default;
};

// The position after `text`, which begins at `start`.
Position advance(Position start, QStringView text);

// Calls `visit` for each line of the text without its line end (the part
// after the last line end too, which may be empty), with its offset in the
// text and its position; `at` begins at the text's start and ends after it.
void forEachLinePart(
    QStringView text, Position& at,
    const std::function<void(QStringView part, qsizetype offset, Position start)>& visit);

struct Segment {
    QStringView text;
    // Only marks and selectors that go on the character that ended the
    // segment before it: its item grew beyond Cutter::ItemLimit and was
    // cut there. They belong to that item.
    bool markRun = false;
};

// Cuts the text into segments where nothing is cut that belongs together:
// a surrogate pair, a character and the combining marks and variation
// selectors after it (an item of the character check), CR and LF, and a
// half-width kana and the sound mark after it (which a fix joins: ｶﾞ).
// What may still go on is held back until the next piece shows whether it
// does, so the segments hold the whole text, in order.
class Cutter {
public:
    // The most code units held back for one item. A character followed by
    // more marks than this (no text needs more than a few) is cut after
    // them, and its other marks come in segments marked `markRun`, so
    // memory stays small and no check has to look at a million marks.
    static constexpr qsizetype ItemLimit = 128;

    // The next piece; `last` when the text ends with it.
    void feed(QStringView piece, bool last, const std::function<void(const Segment&)>& take);

private:
    void takeCapped(QStringView text, const std::function<void(const Segment&)>& take);
    void cutHeld(bool last, const std::function<void(const Segment&)>& take);

    QString m_held;       // the end of the text so far, which may go on
    bool m_inRun = false; // the last item was cut at the limit
};

} // namespace textSegments
