#pragma once

#include "document/textDocument.h"

#include <QObject>

#include <vector>

class QTextBlock;
class QTextDocument;

// Which loaded line each line (text block) of an editor's document still
// is, known from the document's own change notifications, never guessed
// from texts afterwards: the document model writes such a line from the
// bytes it was loaded from.
//
// It belongs to the document, not to a text box, so the document keeps it
// when it moves to the other box. It mirrors the block list (per block: the
// loaded line or none, and the block's length) and brings it up to date on
// every contentsChange(position, removed, added), in which Qt reports where
// the text changed but not how:
// - a change that leaves as many blocks as it replaces keeps each block's
//   loaded line: typing within a line, a replaced selection, Qt's own
//   re-layouts (a syntax highlighter's markContentsDirty reports a change
//   of n characters to n without changing any text);
// - a change that splits or joins lines gives the new blocks no loaded
//   line, except a block whose whole text provably is an old block's whole
//   text: the one after material inserted or removed at the start of a
//   line (Enter at the start of a line, whole lines deleted or pasted
//   above it), or the one before material that starts where its text ends
//   (Enter at the end of a line, lines deleted below it).
// When the document's undo history comes back to where attach() left it,
// its text is the attached one again and so are its loaded lines. Should
// the mirror ever be found out of step with the document, blocks keep a
// loaded line only when the whole text is the attached text.
class EditorLines : public QObject {
    Q_OBJECT

public:
    // Watches the document (its parent) for the rest of its life.
    explicit EditorLines(QTextDocument* document);
    // The watcher made for the document, or nothing.
    static EditorLines* of(const QTextDocument* document);

    // After the document was given its text (a file opened or saved, a new
    // document): its blocks are the lines given, one for one, with their
    // sources. A block whose text is not its line's text gets no source.
    // The document is marked unmodified: the point its undo history comes
    // back to.
    void attach(const textDocument::EditorContent& shown);

    // Every block: its text and the loaded line it still is.
    textDocument::EditorContent lines() const;
    // One block of the document: its text and the loaded line it still is.
    textDocument::EditorLine lineAt(const QTextBlock& block) const;
    // The version of the document's lines that the sources refer to.
    quint64 fileVersion() const { return m_attached.fileVersion; }

private:
    struct Block {
        qint32 source = -1;
        qint32 part = 0;
        qint32 length = 1; // the block's length, its break included
    };
    enum class Match { EveryLine, Each };

    void contentsChanged(int position, int removed, int added);
    // Rebuilds the mirror from the document, the blocks taking the
    // attached lines' sources as `match` allows.
    void mapAttached(Match match);

    QTextDocument* m_document;
    std::vector<Block> m_blocks;
    qint64 m_characters = 1; // the sum of the blocks' lengths
    textDocument::EditorContent m_attached;
};
