#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <optional>

class QTextBlock;
class QTextLine;

// One of the main window's two text boxes. It reports its key presses
// before handling them (a key that runs a command is not handled further),
// its key releases, clicks and double clicks, asks for Japanese input as it
// gets the focus with input-method mode 1, and hands dropped file lists to
// the window instead of inserting anything.
class KanjiTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit KanjiTextBox(QWidget* parent = nullptr);

    // 1: the input method is switched on whenever the box gets the focus;
    // 0: the box leaves the input method as the user left it.
    int imeMode() const { return m_imeMode; }
    void setImeMode(int mode) { m_imeMode = mode; }

    // The whole text with "\n" line breaks and every character kept.
    QString text() const;
    // Selection as start and length, counted in UTF-16 code units.
    int selectionStart() const;
    int selectionLength() const;

    // Called while keyDown is handled, when the key ran a command: the box
    // then does nothing more with the key (it types nothing).
    void consumeKey() { m_keyConsumed = true; }

    // Brings the caret's line into sight. A line taller than the view (a
    // large font in a low window) shows from its top: the box's own
    // scrolling would show its bottom, or even the next line, and leave the
    // caret's line out of sight. The box keeps to this itself after keys,
    // clicks and resizing; whoever moves the caret otherwise calls it.
    void showCaretLine();

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp();
    void clicked();
    void doubleClicked();
    // The box got the keyboard focus with input-method mode 1: Japanese
    // input is to be switched on.
    void inputMethodWanted();
    void filesDropped(const QStringList& paths);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool stepOneCodePoint(QKeyEvent* event);
    void keepTallCaretLineTopInSight();
    std::optional<qreal> caretLineTop(const QTextBlock& block, const QTextLine& line) const;
    bool changesNothing(const QInputMethodEvent* event) const;

    int m_imeMode = 0;
    bool m_keyConsumed = false;
};
