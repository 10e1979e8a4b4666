#include "support/corpusFiles.h"

#include <QFile>

namespace corpusFiles {

QByteArray read(const QString& name)
{
    QFile file(QStringLiteral(QUORVIN_CORPUS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace corpusFiles
