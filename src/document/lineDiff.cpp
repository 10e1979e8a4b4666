/*
 * Maps each line of the edited list to a kept line of the old list by taking the common start and
 * end first, then running Myers' greedy search on the middle. Side holds one list's middle slice
 * with its hashes worked out up front, so that sameLine can turn down most pairs without comparing
 * strings. matchMiddle writes into a copy of the result, and MatchLines takes that copy only when
 * the search ends within maxEdits; otherwise the middle lines stay -1.
 */
#include "document/lineDiff.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace lineDiff {
namespace {

// The lines of one side of the middle, compared by hash first.
struct Side {
    // A reference: a Side must not outlive the list it reads.
    const QStringList& lines;
    // Index of the slice's first line in the whole list; the x and y positions used below count
    // from it.
    qsizetype offset;
    qsizetype size;
    std::vector<size_t> hashes;

    Side(const QStringList& all, qsizetype from, qsizetype count)
        : lines(all)
        , offset(from)
        , size(count)
    {
        hashes.reserve(static_cast<size_t>(count));
        for (qsizetype i = 0; i < count; ++i)
            hashes.push_back(qHash(all.at(from + i)));
    }
};

bool sameLine(const Side& a, qsizetype x, const Side& b, qsizetype y)
{
    // Equal hashes can still come from different lines, so the strings are compared as well.
    return a.hashes[static_cast<size_t>(x)] == b.hashes[static_cast<size_t>(y)] &&
           a.lines.at(a.offset + x) == b.lines.at(b.offset + y);
}

// Myers' greedy search for the shortest edit script of a into b; each
// matched pair (x of a, y of b) is recorded in `match`. False when it needs
// more than maxEdits edits.
bool matchMiddle(const Side& a, const Side& b, qsizetype maxEdits, QList<qsizetype>& match)
{
    const qsizetype n = a.size;
    const qsizetype m = b.size;
    // n + m edits always reach the end (every line of a removed, every line of b added), so the
    // search never needs more.
    const qsizetype limit = std::min(n + m, maxEdits);
    // trace[d][k + d]: the furthest x on diagonal k after d edits.
    std::vector<std::vector<qsizetype>> trace;
    const auto previousX = [&trace](qsizetype d, qsizetype k) {
        return trace[static_cast<size_t>(d)][static_cast<size_t>(k + d)];
    };
    const auto goesDown = [&](qsizetype d, qsizetype k) {
        // Going down means coming from diagonal k + 1 by adding a line of b, with x unchanged; at
        // k == -d only that move exists, and at k == d only the move right.
        return k == -d || (k != d && previousX(d - 1, k - 1) < previousX(d - 1, k + 1));
    };
    for (qsizetype d = 0; d <= limit; ++d) {
        // Row d holds the d + 1 diagonals -d, -d + 2, ..., d at index k + d; the slots in between
        // stay unused.
        std::vector<qsizetype> row(static_cast<size_t>(2 * d + 1));
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x = 0;
            if (d > 0)
                x = goesDown(d, k) ? previousX(d - 1, k + 1) : previousX(d - 1, k - 1) + 1;
            qsizetype y = x - k;
            while (x < n && y < m && sameLine(a, x, b, y)) {
                ++x;
                ++y;
            }
            row[static_cast<size_t>(k + d)] = x;
            if (x < n || y < m)
                continue;
            // The last row is kept too, so that the walk back can read rows 0 to d.
            trace.push_back(std::move(row));
            // Walk back from the end, recording the diagonal steps.
            qsizetype bx = n;
            qsizetype by = m;
            for (qsizetype back = d; back >= 0; --back) {
                const qsizetype bk = bx - by;
                qsizetype fromX = 0;
                qsizetype fromY = 0;
                if (back > 0) {
                    // The same rule as the forward search tells which move reached this diagonal.
                    const qsizetype fromK = goesDown(back, bk) ? bk + 1 : bk - 1;
                    fromX = previousX(back - 1, fromK);
                    fromY = fromX - fromK;
                }
                // The diagonal run stops one step past (fromX, fromY), where the move came in;
                // every point on the run is a matched pair.
                while (bx > fromX && by > fromY) {
                    --bx;
                    --by;
                    // The offsets turn positions in the slices back into indices of the whole
                    // lists.
                    match[b.offset + by] = a.offset + bx;
                }
                bx = fromX;
                by = fromY;
            }
            return true;
        }
        trace.push_back(std::move(row));
    }
    return false;
}

} // namespace

QList<qsizetype> MatchLines(const QStringList& before, const QStringList& after, qsizetype maxEdits)
{
    QList<qsizetype> match(after.size(), -1);
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    // Example: before [A, B, C] and after [A, X, C] give head 1 and tail 1; the middle [B] against
    // [X] matches nothing, so the result is [0, -1, 2].
    while (head < shorter && before.at(head) == after.at(head)) {
        match[head] = head;
        ++head;
    }
    qsizetype tail = 0;
    // The bound keeps the common end from overlapping the common start: before [A, A] and after
    // [A] give head 1 and tail 0.
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail)) {
        match[after.size() - 1 - tail] = before.size() - 1 - tail;
        ++tail;
    }
    const Side a(before, head, before.size() - head - tail);
    const Side b(after, head, after.size() - head - tail);
    // When either middle is empty there is nothing to search, and the middle lines of `after` stay
    // -1 as new.
    if (a.size > 0 && b.size > 0) {
        QList<qsizetype> middle = match;
        if (matchMiddle(a, b, maxEdits, middle))
            match = std::move(middle);
    }
    return match;
}

} // namespace lineDiff
