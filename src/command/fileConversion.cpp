/*
 * Converts one file, read through a textSource::Reader, into the encoding asked. The output goes
 * to a systemFile::NewFile, which is committed only when nothing failed and every character could
 * be written. convert settles the byte-order mark, makes the destination's folders and opens the
 * new file. It then passes the reader's pieces through a textSegments::Cutter to a Conversion,
 * which fixes, encodes and writes each segment. Once a segment holds a character that cannot be
 * written, nothing more is written and the rest of the file is only searched for more; such a file
 * is discarded, and the result is Refused with the number of findings.
 */
#include "command/fileConversion.h"

#include "command/commandMessages.h"
#include "command/textFixes.h"
#include "document/textEncoding.h"
#include "system/systemFile.h"

#include <cerrno>

namespace fileConversion {
namespace {

using textEncoding::Encoding;

bool isUnicode(Encoding encoding)
{
    return !textEncoding::Info(encoding).canLose;
}

// The encoding written, with a byte-order mark or without.
Encoding writtenEncoding(Encoding to, bool mark)
{
    // Only UTF-8 gets a separate encoding for the mark; convert writes the mark's bytes themselves
    // from ByteOrderMark of the result.
    return to == Encoding::Utf8 && mark ? Encoding::Utf8Bom : to;
}

bool takesMark(Encoding to)
{
    return to == Encoding::Utf8 || !textEncoding::ByteOrderMark(to).isEmpty();
}

// The characters of the fixed text that the encoding cannot write. U+FFFD
// counts unless it is a character of a Unicode file of its own, which
// UTF-8 and UTF-16 write as it is.
QList<textEncoding::Unrepresentable> unwritable(Encoding written, const QString& text,
                                                const QByteArray& encoded, bool undecodable)
{
    QList<textEncoding::Unrepresentable> found =
        textEncoding::FindUnrepresentable(written, text, encoded);
    // Without undecodable bytes behind this stretch, a U+FFFD in a Unicode target is a character
    // of the file and is kept; with them, it stands for lost bytes and stays a finding.
    if (!undecodable && isUnicode(written)) {
        found.removeIf([](const textEncoding::Unrepresentable& character) {
            return character.codePoint == QChar::ReplacementCharacter;
        });
    }
    return found;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // A slash at 0, or no slash, gives no folder: "out/x/a.txt" gives "out/x", while "a.txt" and
    // "/a.txt" give nothing to make.
    return slash <= 0 ? QString() : path.left(slash);
}

Result failed(QString failure)
{
    return {Outcome::Failed, 0, std::move(failure)};
}

// Follows the segments of one file: each is fixed, encoded and written,
// until one holds a character that cannot be written; from then on the
// file is only looked through for more of them.
class Conversion {
public:
    // The walker's callback counts each finding before passing it on, so findings() is the number
    // reported for the file.
    Conversion(systemFile::NewFile& file, const commandOptions::ConvertOptions& options,
               Encoding written, const checkCommand::FindingWalker::Found& found)
        : m_file(file)
        , m_options(options)
        , m_written(written)
        , m_walker([this, &found](const checkCommand::Finding& finding) {
            ++m_findings;
            found(finding);
        })
    {
    }

    void segment(const textSegments::Segment& segment, bool undecodable)
    {
        if (m_codecFailed || m_writeFailed)
            return;
        // Fixes come before encoding, so a character that a fix replaces with a writable one is
        // never reported.
        const textFixes::FixedText fixed(segment.text, m_options.fixes, m_options.to,
                                         m_options.lineEnds);
        const std::optional<QByteArray> encoded =
            textEncoding::Standard().encodeLine(m_written, fixed.text(), {}, {});
        // Getting no bytes at all means the encoder could not be used, not that a character was
        // lost.
        if (!encoded) {
            m_codecFailed = true;
            return;
        }
        const QList<textEncoding::Unrepresentable> lost =
            unwritable(m_written, fixed.text(), *encoded, undecodable);
        if (lost.isEmpty()) {
            m_walker.segment(segment, nullptr);
            // Once the file is refused, clean segments are no longer written, since the file will
            // be discarded; they still went to the walker above.
            if (!m_refused && !m_file.write(*encoded))
                m_writeFailed = true;
            return;
        }
        // Refusal holds for the rest of the file; later segments are still encoded and searched,
        // so every unwritable character is reported.
        m_refused = true;
        report(segment, fixed, lost);
    }

    void finish() { m_walker.finish(); }

    bool refused() const { return m_refused; }
    bool codecFailed() const { return m_codecFailed; }
    bool writeFailed() const { return m_writeFailed; }
    qsizetype findings() const { return m_findings; }

private:
    // The items of the segment that hold a character that cannot be written.
    void report(const textSegments::Segment& segment, const textFixes::FixedText& fixed,
                const QList<textEncoding::Unrepresentable>& lost)
    {
        // The encoder's positions are in the fixed text; sourcePosition maps them back to the
        // segment's text, where the items lie.
        QList<qsizetype> places; // in the segment, in order
        for (const textEncoding::Unrepresentable& character : lost)
            places << fixed.sourcePosition(character.position);
        // next only moves forward, so the pick is one pass over places. For example, with places
        // [3, 9] and items [0,2), [2,5) and [5,8): the first item is not taken, the second is (3
        // lies in it), and the third is not, since next has moved on to 9.
        qsizetype next = 0;
        const checkCommand::FindingWalker::Picker pick =
            [&](QStringView part, qsizetype offset,
                const std::function<void(const textCheck::Item&)>& take) {
                textCheck::forEachItem(part, [&](const textCheck::Item& item) {
                    const qsizetype start = offset + item.position;
                    const qsizetype end = start + item.length;
                    while (next < places.size() && places[next] < start)
                        ++next;
                    if (next < places.size() && places[next] < end)
                        take(item);
                });
            };
        m_walker.segment(segment, &pick);
    }

    systemFile::NewFile& m_file;
    const commandOptions::ConvertOptions& m_options;
    Encoding m_written;
    checkCommand::FindingWalker m_walker;
    qsizetype m_findings = 0;
    bool m_refused = false;
    bool m_codecFailed = false;
    bool m_writeFailed = false;
};

} // namespace

Result convert(textSource::Reader& reader, const QString& source, const QString& destination,
               const commandOptions::ConvertOptions& options,
               const checkCommand::FindingWalker::Found& found)
{
    if (reader.problem() != textSource::Problem::None)
        return failed(commandMessages::problemText(source, reader.problem(), reader.error()));
    // An explicit --bom or --no-bom wins; otherwise the source's own mark is kept. Either way, no
    // mark goes to an encoding that takes none.
    const bool mark = options.mark.value_or(reader.hasMark()) && takesMark(options.to);
    const Encoding written = writtenEncoding(options.to, mark);

    if (const QString folder = folderOf(destination); !folder.isEmpty()) {
        if (const int error = systemFile::makeFolders(folder))
            return failed(commandMessages::unwritableText(folder, error));
    }
    // A folder standing at the destination is reported with EISDIR, which unwritableText words as
    // a folder.
    if (systemFile::statusOf(destination, false).kind == systemFile::Kind::Folder)
        return failed(commandMessages::unwritableText(destination, EISDIR));
    systemFile::NewFile file(destination);
    if (!file.open() || (mark && !file.write(textEncoding::ByteOrderMark(written))))
        return failed(commandMessages::unwritableText(destination, file.error()));

    Conversion conversion(file, options, written, found);
    textSegments::Cutter cutter;
    bool lastUndecodable = false;
    const textSource::Problem problem =
        reader.readText([&](QStringView text, bool last, bool undecodable) {
            // What the cutter held back of the piece before goes with this one.
            const bool either = undecodable || lastUndecodable;
            lastUndecodable = undecodable;
            cutter.feed(text, last, [&](const textSegments::Segment& segment) {
                conversion.segment(segment, either);
            });
        });
    conversion.finish();

    // A read problem outranks the other outcomes: a file with one is Failed even if it was also
    // refused.
    if (problem != textSource::Problem::None)
        return failed(commandMessages::problemText(source, problem, reader.error()));
    if (conversion.codecFailed())
        return failed(commandMessages::shownName(source) +
                      QStringLiteral(" を変換できません（文字コードの変換器を使えません）。"));
    if (conversion.writeFailed())
        return failed(commandMessages::unwritableText(destination, file.error()));
    if (conversion.refused()) {
        // A refused file leaves no output: the new file is discarded, never committed.
        file.discard();
        return {Outcome::Refused, conversion.findings(), {}};
    }
    // Only the commit puts the file under the destination's name; if the commit fails, the result
    // is Failed.
    if (!file.commit())
        return failed(commandMessages::unwritableText(destination, file.error()));
    return {Outcome::Converted, 0, {}};
}

} // namespace fileConversion
