// Which loaded line each line of an editor's document still is, as the
// document's change notifications tell it: edits within a line keep it,
// splits and joins lose it, a line whose whole text survives a change next
// to it keeps it, and undoing back to the loaded text gives every line back.
#include "editor/EditorLines.h"
#include "support/mainWindowHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

namespace {

using textDocument::EditorLine;

// An editor showing loaded lines: line i is loaded line i, one part each.
struct Editor {
    explicit Editor(const QString& text)
    {
        lines = new EditorLines(box.document());
        box.setPlainText(text);
        QList<EditorLine> loaded = textDocument::LinesOf(text);
        for (qsizetype i = 0; i < loaded.size(); ++i) {
            loaded[i].source = i;
            attached.append(i);
        }
        lines->attach({loaded, 1});
    }

    // The loaded line of every block, -1 for none.
    QList<qsizetype> sources() const
    {
        QList<qsizetype> result;
        for (const EditorLine& line : lines->lines().lines)
            result.append(line.source);
        return result;
    }

    void select(int anchor, int position)
    {
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
    }
    void caretAt(int position) { select(position, position); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        pressKey(&box, key, modifiers, text);
    }

    QPlainTextEdit box;
    EditorLines* lines = nullptr;
    QList<qsizetype> attached;
};

// A highlighter that marks every "c", as the character checks will.
class Marker : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override
    {
        for (qsizetype i = text.indexOf(u'c'); i >= 0; i = text.indexOf(u'c', i + 1))
            setFormat(static_cast<int>(i), 1, QColor(Qt::red));
    }
};

using Edit = std::function<void(Editor&)>;

} // namespace

Q_DECLARE_METATYPE(Edit)

class tst_EditorLines : public QObject {
    Q_OBJECT

private slots:
    void changesKeepOrLoseLines_data();
    void changesKeepOrLoseLines();
    void boxHoldsEveryCharacterButItsBlockBreaks();
    void attachedLinesThatDoNotFitHaveNoSource();
    void randomEditsNeverGiveALineTwiceAndUndoGivesAllBack();
};

void tst_EditorLines::changesKeepOrLoseLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QList<qsizetype>>("sources");

    // "ab\ncd\nef": line 1 runs from position 3 to 5, its break at 5.
    const QString text = QStringLiteral("ab\ncd\nef");
    const auto typed = [](int at, const QString& what) {
        return Edit([at, what](Editor& e) {
            e.caretAt(at);
            typeText(&e.box, what);
        });
    };
    const auto keyAt = [](int at, int key) {
        return Edit([at, key](Editor& e) {
            e.caretAt(at);
            e.key(key);
        });
    };
    const auto deleted = [](int anchor, int position) {
        return Edit([anchor, position](Editor& e) {
            e.select(anchor, position);
            e.key(Qt::Key_Delete);
        });
    };
    const auto pasted = [](int anchor, int position, const QString& what) {
        return Edit([anchor, position, what](Editor& e) {
            e.select(anchor, position);
            QApplication::clipboard()->setText(what);
            e.box.paste();
        });
    };
    using Sources = QList<qsizetype>;

    QTest::newRow("typed within a line")
        << text << typed(4, QStringLiteral("x")) << Sources{0, 1, 2};
    QTest::newRow("line emptied") << text << deleted(3, 5) << Sources{0, 1, 2};
    QTest::newRow("Enter at the start of a line")
        << text << keyAt(3, Qt::Key_Return) << Sources{0, -1, 1, 2};
    QTest::newRow("Enter at the end of a line")
        << text << keyAt(5, Qt::Key_Return) << Sources{0, 1, -1, 2};
    QTest::newRow("Enter inside a line")
        << text << keyAt(4, Qt::Key_Return) << Sources{0, -1, -1, 2};
    QTest::newRow("Enter on an empty line")
        << QStringLiteral("a\n\nc") << keyAt(2, Qt::Key_Return) << Sources{0, -1, 1, 2};
    QTest::newRow("joined by Backspace") << text << keyAt(3, Qt::Key_Backspace) << Sources{-1, 2};
    QTest::newRow("joined by Delete") << text << keyAt(2, Qt::Key_Delete) << Sources{-1, 2};
    QTest::newRow("line deleted with its break") << text << deleted(3, 6) << Sources{0, 2};
    QTest::newRow("two lines deleted") << text << deleted(0, 6) << Sources{2};
    QTest::newRow("line deleted with the break before it")
        << text << deleted(2, 5) << Sources{0, 2};
    QTest::newRow("last line deleted with the break before it")
        << text << deleted(5, 8) << Sources{0, 1};
    QTest::newRow("everything selected and typed over") << text << Edit([](Editor& e) {
        e.box.selectAll();
        typeText(&e.box, QStringLiteral("z"));
    }) << Sources{-1};
    QTest::newRow("lines pasted at the start of a line")
        << text << pasted(3, 3, QStringLiteral("X\nY\n")) << Sources{0, -1, -1, 1, 2};
    QTest::newRow("a line's text replaced by two lines")
        << text << pasted(3, 5, QStringLiteral("X\nY")) << Sources{0, -1, -1, 2};
    QTest::newRow("a selection across lines replaced")
        << text << pasted(1, 4, QStringLiteral("Z")) << Sources{-1, 2};
    QTest::newRow("input method preedit and commit") << text << Edit([](Editor& e) {
        e.caretAt(4);
        QInputMethodEvent preedit(QStringLiteral("かな"), {});
        QApplication::sendEvent(&e.box, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("仮名"));
        QApplication::sendEvent(&e.box, &commit);
    }) << Sources{0, 1, 2};
    // Reported as a change of n characters to n, with no text changed.
    QTest::newRow("contents marked dirty")
        << text << Edit([](Editor& e) { e.box.document()->markContentsDirty(0, 9); })
        << Sources{0, 1, 2};
    QTest::newRow("syntax highlighter") << text << Edit([](Editor& e) {
        auto* marker = new Marker(e.box.document());
        marker->rehighlight();
        e.caretAt(4);
        typeText(&e.box, QStringLiteral("c"));
    }) << Sources{0, 1, 2};
    QTest::newRow("font changed") << text << Edit([](Editor& e) {
        QFont font = e.box.font();
        font.setPointSize(font.pointSize() + 10);
        e.box.setFont(font);
    }) << Sources{0, 1, 2};
    // Undoing back to the loaded text gives every line back, also after a
    // split or a join; later edits start from there.
    QTest::newRow("typed and undone") << text << Edit([](Editor& e) {
        e.caretAt(4);
        typeText(&e.box, QStringLiteral("xy"));
        e.box.undo();
    }) << Sources{0, 1, 2};
    QTest::newRow("joined and undone, then typed") << text << Edit([](Editor& e) {
        e.caretAt(3);
        e.key(Qt::Key_Backspace);
        e.box.undo();
        e.caretAt(7);
        typeText(&e.box, QStringLiteral("x"));
    }) << Sources{0, 1, 2};
    QTest::newRow("deleted, undone and redone") << text << Edit([](Editor& e) {
        e.select(3, 6);
        e.key(Qt::Key_Delete);
        e.box.undo();
        e.box.redo();
    }) << Sources{0, 2};
}

void tst_EditorLines::changesKeepOrLoseLines()
{
    QFETCH(QString, text);
    QFETCH(Edit, edit);
    QFETCH(QList<qsizetype>, sources);
    Editor editor(text);
    QCOMPARE(editor.sources(), editor.attached);
    edit(editor);
    QCOMPARE(editor.sources(), sources);
}

void tst_EditorLines::boxHoldsEveryCharacterButItsBlockBreaks()
{
    // A line shows in the box with every code point as it is, except the
    // three at which the box breaks it into blocks: nothing else the box
    // would alter needs to be known at open.
    QPlainTextEdit box;
    QList<char16_t> breaking;
    for (char32_t codePoint = 1; codePoint < 0x10000; ++codePoint) {
        if (codePoint == u'\n' || codePoint == u'\r')
            continue;
        const QString line = QStringLiteral("a") + QChar(static_cast<char16_t>(codePoint)) + u'b';
        box.setPlainText(line);
        const QTextDocument* document = box.document();
        if (document->blockCount() != 1 || document->begin().text() != line)
            breaking.append(static_cast<char16_t>(codePoint));
    }
    QCOMPARE(breaking, (QList<char16_t>{0x2029, 0xFDD0, 0xFDD1}));
    for (const char16_t c : breaking)
        QVERIFY(textEncoding::IsBlockBreak(QChar(c)));

    // Beyond U+FFFF, and surrogates on their own.
    const QString beyond =
        QString::fromUcs4(U"\U00020BB7\U0001F600\U000E0100") + QChar(0xD800) + u'x' + QChar(0xDC00);
    box.setPlainText(beyond);
    QCOMPARE(box.document()->begin().text(), beyond);
}

void tst_EditorLines::attachedLinesThatDoNotFitHaveNoSource()
{
    QPlainTextEdit box;
    auto* lines = new EditorLines(box.document());
    box.setPlainText(QStringLiteral("a\nb\nc"));
    // Not the text shown: only the lines that match keep their source.
    lines->attach({{EditorLine{QStringLiteral("a"), 0}, EditorLine{QStringLiteral("B"), 1},
                    EditorLine{QStringLiteral("c"), 2}},
                   1});
    QList<qsizetype> sources;
    for (const EditorLine& line : lines->lines().lines)
        sources.append(line.source);
    QCOMPARE(sources, (QList<qsizetype>{0, -1, 2}));
    // Not as many lines as blocks: none can be told.
    lines->attach({{EditorLine{QStringLiteral("a"), 0}}, 2});
    const textDocument::EditorContent content = lines->lines();
    QCOMPARE(content.fileVersion, quint64(2));
    QCOMPARE(content.lines.size(), 3);
    for (const EditorLine& line : content.lines)
        QCOMPARE(line.source, qsizetype(-1));
}

void tst_EditorLines::randomEditsNeverGiveALineTwiceAndUndoGivesAllBack()
{
    QRandomGenerator random(20);
    QStringList loaded;
    for (int i = 0; i < 40; ++i)
        loaded.append(QStringLiteral("line %1").arg(i % 7));
    Editor editor(loaded.join(u'\n'));
    const QStringList pieces = {QStringLiteral("x"), QStringLiteral("\n"), QStringLiteral("y\nz"),
                                QStringLiteral("\n\n"), QString()};
    for (int round = 0; round < 400; ++round) {
        QTextCursor cursor(editor.box.document());
        const int length = editor.box.document()->characterCount() - 1;
        const int from = random.bounded(length + 1);
        const int to = std::min(length, from + random.bounded(12));
        switch (random.bounded(4)) {
        case 0:
            editor.box.undo();
            break;
        case 1:
            editor.box.redo();
            break;
        default:
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.insertText(pieces.at(random.bounded(pieces.size())));
            break;
        }
        // Loaded lines stay in their order, and no line is given twice.
        qsizetype previous = -1;
        for (const qsizetype source : editor.sources()) {
            if (source < 0)
                continue;
            QVERIFY2(source > previous, qPrintable(QStringLiteral("round %1").arg(round)));
            previous = source;
        }
    }
    while (editor.box.document()->isUndoAvailable())
        editor.box.undo();
    QCOMPARE(editor.box.toPlainText(), loaded.join(u'\n'));
    QCOMPARE(editor.sources(), editor.attached);
}

QTEST_MAIN(tst_EditorLines)
#include "tst_EditorLines.moc"
