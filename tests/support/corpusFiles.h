#pragma once

#include <QByteArray>
#include <QString>

// The encoding corpus of tests/corpus/files: small files shaped like those
// users open, written by tests/corpus/make_corpus.py.
namespace corpusFiles {

// The bytes of a corpus file; empty when it cannot be read.
QByteArray read(const QString& name);

} // namespace corpusFiles
