#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a benchmark's input file whole; a benchmark cannot run on a file
// that is missing or cut short, so any failure ends the program.
inline void writeBenchmarkFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark file");
}
