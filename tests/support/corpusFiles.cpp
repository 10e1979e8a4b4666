#include "support/corpusFiles.h"

#include <QFile>
#include <QRegularExpression>

namespace corpusFiles {

QString path(const QString& name)
{
    return QStringLiteral(QUORVIN_CORPUS_DIR "/") + name;
}

QByteArray read(const QString& name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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

} // namespace corpusFiles
