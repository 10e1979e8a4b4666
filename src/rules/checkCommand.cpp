#include "rules/checkCommand.h"

#include "document/encodingDetection.h"
#include "document/textEncoding.h"
#include "inspector/characterDetails.h"
#include "inspector/textCheck.h"
#include "kanji/codePointText.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <array>

namespace checkCommand {
namespace {

using textEncoding::Encoding;

const QString TargetOption = QStringLiteral("--target=");
const QString EndOfOptions = QStringLiteral("--");

// The findings are written out whenever this many bytes are waiting.
constexpr qsizetype OutputFlushBytes = 64 * 1024;

// Follows the decoded text through its lines and checks each part of a
// line once no mark or selector can follow it any more.
class LineChecker {
public:
    LineChecker(Target target, const std::function<void(const Finding&)>& found)
        : m_target(target)
        , m_found(found)
    {
    }

    // The next piece of the text; `last` when the text ends with it.
    void feed(QStringView text, bool last)
    {
        if (!m_pending.isEmpty()) {
            // The piece may go on with what was held back: the marks of its
            // last character, or the LF of its CR.
            const qsizetype continued = continuation(text);
            if (continued == text.size() && !last) {
                m_pending += text;
                return;
            }
            m_pending += text.first(continued);
            consume(m_pending);
            m_pending.clear();
            text = text.sliced(continued);
        }
        qsizetype end = last ? text.size() : textCheck::safeCut(text);
        // A CR at the end may be the first half of a CR LF.
        if (!last && end > 0 && text[end - 1] == u'\r')
            --end;
        consume(text.first(end));
        m_pending = text.sliced(end).toString();
    }

private:
    // How much of the piece belongs with the text held back: the LF of its
    // CR, or the low surrogate of its high one, and the marks and
    // selectors of its last character.
    qsizetype continuation(QStringView text) const
    {
        if (m_pending.endsWith(u'\r'))
            return text.startsWith(u'\n') ? 1 : 0;
        const qsizetype low =
            m_pending.back().isHighSurrogate() && !text.isEmpty() && text.front().isLowSurrogate()
                ? 1
                : 0;
        return low + textCheck::continuationLength(text.sliced(low));
    }

    void consume(QStringView text)
    {
        qsizetype start = 0;
        qsizetype lineFeed = text.indexOf(u'\n');
        qsizetype carriageReturn = text.indexOf(u'\r');
        while (lineFeed >= 0 || carriageReturn >= 0) {
            const bool crFirst = carriageReturn >= 0 && (lineFeed < 0 || carriageReturn < lineFeed);
            const qsizetype at = crFirst ? carriageReturn : lineFeed;
            checkPart(text.sliced(start, at - start), false);
            qsizetype after = at + 1;
            if (crFirst && lineFeed == after)
                ++after;
            ++m_line;
            m_column = 1;
            start = after;
            if (lineFeed >= 0 && lineFeed < start)
                lineFeed = text.indexOf(u'\n', start);
            if (carriageReturn >= 0 && carriageReturn < start)
                carriageReturn = text.indexOf(u'\r', start);
        }
        checkPart(text.sliced(start), true);
    }

    // A part of the current line; `goesOn` when the line continues after it.
    void checkPart(QStringView part, bool goesOn)
    {
        qsizetype counted = 0; // code units of the part whose code points are in `column`
        qsizetype column = m_column;
        textCheck::forEachFlagged(part, m_target, [&](const textCheck::Item& item) {
            column += codePointText::count(part.sliced(counted, item.position - counted));
            counted = item.position;
            m_found(Finding{m_line, column, part.sliced(item.position, item.length).toString(),
                            item.categories});
        });
        if (goesOn)
            m_column = column + codePointText::count(part.sliced(counted));
    }

    Target m_target;
    const std::function<void(const Finding&)>& m_found;
    QString m_pending;
    qsizetype m_line = 1;
    qsizetype m_column = 1;
};

// Decodes the file's pieces as the editor would, in the encoding all of
// its bytes show, the byte-order mark left out.
class FileDecoder {
public:
    FileDecoder(LineChecker& checker, const encodingDetection::FileEncoding& file)
        : m_checker(checker)
        , m_markLeft(file.markBytes)
        , m_decoder(file.encoding, textEncoding::StreamDecoder::KeepAll)
    {
    }

    bool take(QByteArrayView piece, bool last)
    {
        const qsizetype mark = std::min(m_markLeft, piece.size());
        piece = piece.sliced(mark);
        m_markLeft -= mark;
        if (!m_decoder.decode(piece, last)) {
            m_failed = true;
            return false;
        }
        m_checker.feed(m_decoder.takeText(), last);
        return true;
    }

    bool failed() const { return m_failed; }

private:
    LineChecker& m_checker;
    qsizetype m_markLeft; // bytes of the mark still to skip
    textEncoding::StreamDecoder m_decoder;
    bool m_failed = false;
};

// "U+20BB7": at least four upper-case hexadecimal digits.
void appendCode(QString& line, char32_t codePoint)
{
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

QString usage()
{
    QStringList targets;
    for (const Target target : characterCategories::AllTargets)
        targets << characterCategories::targetIdentifier(target);
    return QStringLiteral("使い方: quorvin --check [--target=") + targets.join(QLatin1Char('|')) +
           QStringLiteral("] ファイル...\n");
}

struct Request {
    Target target = characterCategories::DefaultTarget;
    QStringList files;
    QString error; // set when the arguments make no sense
};

Request parse(const QStringList& arguments)
{
    Request request;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == EndOfOptions) {
            options = false;
        } else if (options && argument.startsWith(TargetOption)) {
            const std::optional<Target> target =
                characterCategories::targetFromIdentifier(argument.sliced(TargetOption.size()));
            if (!target)
                request.error = QStringLiteral("quorvin --check: 送り先 \"") +
                                argument.sliced(TargetOption.size()) +
                                QStringLiteral("\" はありません。\n");
            else
                request.target = *target;
        } else if (options && argument.startsWith(u'-') && argument.size() > 1) {
            request.error = QStringLiteral("quorvin --check: \"") + argument +
                            QStringLiteral("\" は使えません。\n");
        } else {
            request.files << argument;
        }
    }
    if (request.error.isEmpty() && request.files.isEmpty())
        request.error = QStringLiteral("quorvin --check: ファイルを指定してください。\n");
    return request;
}

} // namespace

modStdLib::ReadStatus checkFile(const QString& path, Target target,
                                const std::function<void(const Finding&)>& found,
                                qsizetype pieceBytes)
{
    const encodingDetection::FileEncoding detected =
        encodingDetection::detectFile(path, pieceBytes);
    if (detected.status != modStdLib::ReadStatus::Read)
        return detected.status;
    LineChecker checker(target, found);
    FileDecoder decoder(checker, detected);
    const modStdLib::ReadStatus status =
        modStdLib::ReadFileChunks(path, pieceBytes, [&decoder](QByteArrayView piece, bool last) {
            return decoder.take(piece, last);
        });
    if (status == modStdLib::ReadStatus::Read && decoder.failed())
        return modStdLib::ReadStatus::Unreadable;
    return status;
}

QString findingLine(const QString& file, const Finding& finding)
{
    const QList<uint> codePoints = finding.text.toUcs4();
    QString line;
    line.reserve(file.size() + 64);
    line += file;
    line += u':';
    line += QString::number(finding.line);
    line += u':';
    line += QString::number(finding.column);
    line += u": ";
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        if (i > 0)
            line += u' ';
        appendCode(line, codePoints[i]);
    }
    line += u'\t';
    for (const char32_t codePoint : codePoints)
        line += characterDetails::Picture(codePoint);
    line += u'\t';
    line += textCheck::categoryIdentifiers(finding.categories);
    return line;
}

int run(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    const Request request = parse(arguments);
    if (!request.error.isEmpty()) {
        err.write(request.error.toUtf8());
        err.write(usage().toUtf8());
        return Trouble;
    }

    textCheck::Counts counts{};
    qsizetype findings = 0;
    bool trouble = false;
    QByteArray waiting;
    for (const QString& file : request.files) {
        const modStdLib::ReadStatus status =
            checkFile(file, request.target, [&](const Finding& finding) {
                ++findings;
                textCheck::countCategories(counts, finding.categories);
                waiting += findingLine(file, finding).toUtf8() + '\n';
                if (waiting.size() >= OutputFlushBytes)
                    out.write(std::exchange(waiting, QByteArray()));
            });
        if (status != modStdLib::ReadStatus::Read) {
            out.write(std::exchange(waiting, QByteArray()));
            err.write((QStringLiteral("quorvin --check: \"") + file +
                       QStringLiteral("\" を読み込めません。\n"))
                          .toUtf8());
            trouble = true;
        }
    }
    for (const characterCategories::Category category : characterCategories::AllCategories) {
        if (const qsizetype count = textCheck::countOf(counts, category)) {
            waiting += QStringLiteral("# %1\t%2\n")
                           .arg(characterCategories::identifier(category))
                           .arg(count)
                           .toUtf8();
        }
    }
    out.write(waiting);
    if (trouble)
        return Trouble;
    return findings > 0 ? SomethingFlagged : NothingFlagged;
}

} // namespace checkCommand
