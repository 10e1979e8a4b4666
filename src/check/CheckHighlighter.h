#pragma once

#include "inspector/characterCategories.h"

#include <QSyntaxHighlighter>

// Marks the characters of a document that the check flags for its target,
// each by the colour of its kind of problem. It works on the document
// itself, not on a text box, so it stays with the text when the word-wrap
// switch hands the document to the other box; as the user types, Qt gives
// it only the blocks that changed.
//
// Marking a whole document afresh (the switch, another target) changes no
// text, but Qt reports it as a change of the document's contents. The
// document's signals are held back meanwhile, so that the window never
// takes it for an edit (the title's "*", the lines to save).
class CheckHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit CheckHighlighter(QObject* parent = nullptr);

    // Works on the document from now on; marks it at once when it is on.
    void attach(QTextDocument* document);

    bool isOn() const { return m_on; }
    void setOn(bool on);
    characterCategories::Target target() const { return m_target; }
    void setTarget(characterCategories::Target target);

protected:
    void highlightBlock(const QString& text) override;

private:
    void markAfresh();

    bool m_on = false;
    characterCategories::Target m_target = characterCategories::DefaultTarget;
};
