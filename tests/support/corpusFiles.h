#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The encoding corpus, written by tests/corpus/make_corpus.py: small files
// shaped like those users open (tests/corpus/files), and snippets of real
// Japanese text in every encoding (tests/corpus/snippets).
namespace corpusFiles {

// The path of a corpus file.
QString path(const QString& name);

// The bytes of a corpus file; empty when it cannot be read.
QByteArray read(const QString& name);

// The Japanese prose of the corpus as text, with LF line ends; as mail
// writes it when `mail`: mail in ISO-2022-JP cannot hold half-width
// katakana, so the corpus writes them full-width there.
QString prose(bool mail = false);

// One snippet: a piece of Japanese text of a size group ("6", "16", "64"
// characters, "line", "paragraph") from a source (a Debian package), and
// its bytes in one encoding.
struct Snippet {
    QString group;
    QString source;
    QString text;
    QByteArray bytes;
};

// The snippets in an encoding, by its name in the corpus: "sjis", "eucjp",
// "iso2022jp", "utf8", "utf16le", "utf16be", or a marked one ("utf8bom",
// "utf16lebom", "utf16bebom"), whose bytes begin with the byte-order mark.
// Empty when the corpus cannot be read.
QList<Snippet> snippets(const QString& encoding);

// The best figure among other detectors for a size group and an encoding:
// how many of its snippets the best of them recognised, as
// tests/corpus/compare_detectors.py measured; -1 when none was measured.
int bestOtherDetector(const QString& group, const QString& encoding);

} // namespace corpusFiles
