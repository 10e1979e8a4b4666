/*
 * Turns a text into findings of flagged characters and formats each finding as a report line.
 * checkText passes the reader's pieces through a textSegments::Cutter and each segment to a
 * FindingWalker, whose picker finds the flagged items in plain segments. The walker keeps its
 * latest finding waiting until the next segment shows whether a run of marks lengthens it. It also
 * tracks one position across all segments, so segments must come in text order.
 */
#include "rules/checkCommand.h"

#include "inspector/characterDetails.h"
#include "kanji/codePointText.h"

#include <array>
#include <utility>

namespace checkCommand {
namespace {

// "U+20BB7": at least four upper-case hexadecimal digits.
void appendCode(QString& line, char32_t codePoint)
{
    // Digits are collected lowest first and written out in reverse. The loop runs at least four
    // times, so 0x41 gives "U+0041", and eight slots hold any 32-bit value: 0x20BB7 gives five
    // digits.
    static constexpr char16_t HexDigits[] = u"0123456789ABCDEF";
    std::array<char16_t, 8> digits{};
    int count = 0;
    do {
        digits[count++] = HexDigits[codePoint & 0xF];
        codePoint >>= 4;
    } while (codePoint != 0 || count < 4);
    line += u"U+";
    while (count > 0)
        line += QChar(digits[--count]);
}

// A finding for a run of marks that has no finding to join: its first
// code points, counted as the first one's categories.
Finding runFinding(textSegments::Position at, QStringView run)
{
    QString shown;
    qsizetype i = 0;
    for (qsizetype k = 0; k < ShownCodePoints && i < run.size(); ++k)
        i += codePointText::at(run, i).length;
    // i ends at the code unit after the ShownCodePoints-th code point, or at the run's end; the
    // code points after it are only counted, as `more`.
    shown = run.first(i).toString();
    const characterCategories::Facts facts =
        characterCategories::factsOf(codePointText::at(run, 0).value);
    return Finding{at.line, at.column, shown, facts.categories(),
                   codePointText::count(run.sliced(i))};
}

} // namespace

FindingWalker::FindingWalker(Found found)
    : m_found(std::move(found))
{
}

void FindingWalker::segment(const textSegments::Segment& segment, const Picker* pick)
{
    if (segment.markRun) {
        const qsizetype marks = codePointText::count(segment.text);
        // The marks go on a waiting finding that reached its segment's end. Otherwise a picked run
        // becomes a finding of its own, waiting with endsSegment true so that the next run joins
        // it too.
        if (m_waiting && m_waitingEndsSegment)
            m_waiting->more += marks;
        else if (pick)
            report(runFinding(m_at, segment.text), true);
        m_at.column += marks;
        return;
    }
    // A plain segment means no more marks can join, so the waiting finding is handed on first.
    finish();
    if (!pick) {
        m_at = textSegments::advance(m_at, segment.text);
        return;
    }
    const qsizetype size = segment.text.size();
    textSegments::forEachLinePart(
        segment.text, m_at, [&](QStringView part, qsizetype offset, textSegments::Position start) {
            qsizetype counted = 0; // code units of the part whose code points are in `column`
            qsizetype column = start.column;
            (*pick)(part, offset, [&](const Item& item) {
                // Columns are counted only across the gap since the previous item, so the picker
                // must give items in order within the part.
                column += codePointText::count(part.sliced(counted, item.position - counted));
                counted = item.position;
                const bool endsSegment = offset + item.position + item.length == size;
                report(Finding{start.line, column,
                               part.sliced(item.position, item.length).toString(), item.categories},
                       endsSegment);
            });
        });
}

void FindingWalker::report(Finding finding, bool endsSegment)
{
    // At most one finding waits; handing the earlier one on first keeps findings in text order.
    finish();
    m_waiting = std::move(finding);
    m_waitingEndsSegment = endsSegment;
}

void FindingWalker::finish()
{
    if (m_waiting)
        m_found(*std::exchange(m_waiting, std::nullopt));
}

textSource::Problem checkText(textSource::Reader& reader, Target target,
                              const std::function<void(const Finding&)>& found)
{
    FindingWalker walker(found);
    const FindingWalker::Picker flagged =
        [target](QStringView part, qsizetype,
                 const std::function<void(const textCheck::Item&)>& take) {
            textCheck::forEachFlagged(part, target, take);
        };
    textSegments::Cutter cutter;
    const textSource::Problem problem = reader.readText([&](QStringView text, bool last, bool) {
        cutter.feed(text, last, [&](const textSegments::Segment& segment) {
            // Mark runs get no picker, so they only lengthen a finding that is waiting.
            walker.segment(segment, segment.markRun ? nullptr : &flagged);
        });
    });
    // Without this call the last finding would never reach `found`.
    walker.finish();
    return problem;
}

textSource::Problem checkFile(const QString& path, Target target,
                              const std::function<void(const Finding&)>& found,
                              qsizetype pieceBytes)
{
    textSource::Reader reader = textSource::Reader::open(path, std::nullopt, pieceBytes);
    return checkText(reader, target, found);
}

QString findingLine(const QString& file, const Finding& finding)
{
    const QList<uint> codePoints = finding.text.toUcs4();
    const qsizetype shown = std::min(codePoints.size(), ShownCodePoints);
    QString line;
    line.reserve(file.size() + 64);
    line += file;
    line += u':';
    line += QString::number(finding.line);
    line += u':';
    line += QString::number(finding.column);
    line += u": ";
    for (qsizetype i = 0; i < shown; ++i) {
        if (i > 0)
            line += u' ';
        appendCode(line, codePoints[i]);
    }
    // With 20 code points and `more` 5, the line shows 16 codes and then " +9".
    if (const qsizetype more = codePoints.size() - shown + finding.more; more > 0)
        line += QStringLiteral(" +%1").arg(more);
    line += u'\t';
    for (qsizetype i = 0; i < shown; ++i)
        line += characterDetails::Picture(codePoints[i]);
    line += u'\t';
    line += textCheck::categoryIdentifiers(finding.categories);
    return line;
}

} // namespace checkCommand
