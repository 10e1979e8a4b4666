#include "support/corpusFiles.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace corpusFiles {
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The lines of a tab-separated text file of the corpus, each split into its
// fields, leaving out the comments ("#") but for one that names the
// columns, which is returned in `header` (without its "# ").
QList<QStringList> tableRows(const QString& path, QStringList* header = nullptr)
{
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(readAll(path));
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'#'))
            rows.append(line.split(u'\t'));
        else if (header && line.contains(u'\t'))
            *header = line.sliced(2).split(u'\t');
    }
    return rows;
}

// The text of an index field: \\, \n, \r and \t stand for a backslash, a
// line feed, a carriage return and a tab.
QString unescaped(const QString& field)
{
    QString text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != u'\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const QChar next = field[++i];
        text += next == u'n'   ? QChar(u'\n')
                : next == u'r' ? QChar(u'\r')
                : next == u't' ? QChar(u'\t')
                               : next;
    }
    return text;
}

// The marked encodings: the stored one they are written in and their mark.
struct Marked {
    const char* name;
    const char* stored;
    const char* mark;
};
constexpr Marked MarkedEncodings[] = {
    {"utf8bom", "utf8", "\xEF\xBB\xBF"},
    {"utf16lebom", "utf16le", "\xFF\xFE"},
    {"utf16bebom", "utf16be", "\xFE\xFF"},
};

} // namespace

QString path(const QString& name)
{
    return QStringLiteral(QUORVIN_CORPUS_DIR "/files/") + name;
}

QByteArray read(const QString& name)
{
    return readAll(path(name));
}

QString prose(bool mail)
{
    const QString text = QString::fromUtf8(read(QStringLiteral("prose.utf8.txt")));
    if (!mail)
        return text;
    static const QRegularExpression halfWidth(QStringLiteral("[\\x{FF61}-\\x{FF9F}]+"));
    QString out;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& run : halfWidth.globalMatch(text)) {
        out += text.sliced(done, run.capturedStart() - done);
        out += run.captured().normalized(QString::NormalizationForm_KC);
        done = run.capturedEnd();
    }
    return out + text.sliced(done);
}

QList<Snippet> snippets(const QString& encoding)
{
    QString stored = encoding;
    QByteArray mark;
    for (const Marked& marked : MarkedEncodings) {
        if (encoding == QLatin1String(marked.name)) {
            stored = QLatin1String(marked.stored);
            mark = marked.mark;
        }
    }
    const QString folder = QStringLiteral(QUORVIN_CORPUS_DIR "/snippets/");
    QStringList header;
    const QList<QStringList> rows = tableRows(folder + QStringLiteral("index.tsv"), &header);
    const QByteArray bytes = readAll(folder + stored + QStringLiteral(".bin"));
    const qsizetype column = header.indexOf(stored);
    QList<Snippet> found;
    if (column < 0 || bytes.isEmpty())
        return found;
    qsizetype offset = 0;
    for (const QStringList& row : rows) {
        const qsizetype size = row.value(column).toLongLong();
        found.append({row.value(0), row.value(1), unescaped(row.value(header.size() - 1)),
                      mark + bytes.mid(offset, size)});
        offset += size;
    }
    return found;
}

int bestOtherDetector(const QString& group, const QString& encoding)
{
    int best = -1;
    for (const QStringList& row : tableRows(QStringLiteral(QUORVIN_CORPUS_DIR "/peers.tsv"))) {
        if (row.value(0) == group && row.value(1) == encoding)
            best = std::max(best, row.value(3).toInt());
    }
    return best;
}

} // namespace corpusFiles
