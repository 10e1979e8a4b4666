#pragma once

#include <QWidget>

class Platform;
class QFont;
class QLineEdit;
class QPlainTextEdit;

// The program's own window for the read-me, for a desktop that cannot open
// it: the text read-only, in the text font's face at the desktop's size,
// with a find bar (Ctrl+F; Enter or F3 finds the next place, Shift with
// them the one before; Esc closes the bar, then the window).
class ReadmeWindow : public QWidget {
    Q_OBJECT

public:
    ReadmeWindow(Platform& platform, const QString& text, const QFont& textFont,
                 QWidget* owner = nullptr);

    // Opens the find bar with its text selected.
    void showFindBar();
    // Finds the bar's text after the selection, or before it; beeps when
    // the text is nowhere.
    void findNext(bool backward = false);

private:
    void buildControls(const QFont& textFont);
    void connectControls();
    void findAsTyped();
    void escape();
    void sizeToText();

    Platform& m_platform;
    QPlainTextEdit* m_text = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findText = nullptr;
};

// Shows the read-me at path in the owner's ReadmeWindow, made when it has
// none open; the window deletes itself when closed. Returns the window, or
// nullptr when the file cannot be read.
ReadmeWindow* ShowReadmeWindow(Platform& platform, QWidget* owner, const QString& path,
                               const QFont& textFont);
