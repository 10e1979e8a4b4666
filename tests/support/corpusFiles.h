#pragma once

#include <QByteArray>
#include <QString>

// The encoding corpus of tests/corpus/files: small files shaped like those
// users open, written by tests/corpus/make_corpus.py.
namespace corpusFiles {

// The path of a corpus file.
QString path(const QString& name);

// The bytes of a corpus file; empty when it cannot be read.
QByteArray read(const QString& name);

// The Japanese prose of the corpus as text, with LF line ends; as mail
// writes it when `mail`: mail in ISO-2022-JP cannot hold half-width
// katakana, so the corpus writes them full-width there.
QString prose(bool mail = false);

} // namespace corpusFiles
