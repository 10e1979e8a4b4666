#pragma once

#include "command/commandOptions.h"
#include "document/textEncoding.h"
#include "inspector/characterCategories.h"

#include <QList>
#include <QString>
#include <QStringView>

// A piece of text as `quorvin --convert` writes it: the character check's
// fixes of the categories asked for applied (characterFixes, the fixes of
// the results window), then the line ends changed as asked; and the way
// back from a place in it to the place in the text it came from, so that
// what cannot be written is reported where the file has it.
//
// A fix changes every character of its category: half-width katakana to
// full-width, and so on. A variant of code page 932 and JIS (〜 and ～)
// becomes the form the output encoding writes: the form of code page 932
// for cp932, euc-jp and iso-2022-jp, whose codecs are code page 932's
// siblings; both forms are left as they are for UTF-8 and UTF-16, which
// write either.
namespace textFixes {

using characterCategories::Category;
using characterCategories::Target;
using commandOptions::LineEnds;
using textEncoding::Encoding;

// The target whose flagged characters a fix of the category changes,
// for text going to the encoding. This is where the conversion meets the
// check's fixes.
Target fixTarget(Category category, Encoding to);

class FixedText {
public:
    FixedText(QStringView text, const QList<Category>& fixes, Encoding to, LineEnds lineEnds);

    const QString& text() const { return m_text; }
    // The place in the original text of the character at `position` of
    // the fixed one; a character that a fix wrote maps to the start of
    // what it replaced.
    qsizetype sourcePosition(qsizetype position) const;

private:
    // One replacement, in the text before and after its round.
    struct Edit {
        qsizetype from = 0; // position before
        qsizetype fromLength = 0;
        qsizetype to = 0; // position after
        qsizetype toLength = 0;
    };
    void apply(const QList<Edit>& edits, const QStringList& replacements);

    QString m_text;
    QList<QList<Edit>> m_rounds;
};

} // namespace textFixes
