/*
 * Shows read-me text in a read-only editor, with a find bar that stays hidden until asked for.
 * Each search passes the editor's cursor to textSearch::FindAround and makes the returned range
 * the new selection, so the next search starts from the last match. ShowReadmeWindow reads the
 * file as UTF-8, reuses the owner's window or makes one, and brings it to the front.
 */
#include "help/ReadmeWindow.h"

#include "help/textSearch.h"
#include "platform/Platform.h"
#include "platform/appIcon.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The window shows this many lines of this many full-width characters
// (the read-me's widest lines), as far as the screen allows.
constexpr int ShownColumns = 38;
constexpr int ShownLines = 32;

} // namespace

ReadmeWindow::ReadmeWindow(Platform& platform, const QString& text, const QFont& textFont,
                           QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("ReadmeWindow"));
    // Closing the window deletes it, so a pointer returned by ShowReadmeWindow must not be kept
    // past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quorvinのヘルプ"));
    setWindowIcon(appIcon());
    buildControls(textFont);
    connectControls();
    m_text->setPlainText(text);
    sizeToText();
}

void ReadmeWindow::buildControls(const QFont& textFont)
{
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("readmeText"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The text font's face; its size is the editor's zoom, far too large
    // for reading a manual, so the desktop's size is taken.
    QFont font = textFont;
    font.setPointSizeF(QApplication::font().pointSizeF());
    m_text->setFont(font);

    m_findBar = new QWidget(this);
    m_findBar->setObjectName(QStringLiteral("findBar"));
    auto* caption = new QLabel(QStringLiteral("検索(&F)："), m_findBar);
    m_findText = new QLineEdit(m_findBar);
    m_findText->setObjectName(QStringLiteral("findText"));
    caption->setBuddy(m_findText);
    auto* previous = new QPushButton(QStringLiteral("前を検索(&P)"), m_findBar);
    previous->setObjectName(QStringLiteral("findPrevious"));
    auto* next = new QPushButton(QStringLiteral("次を検索(&N)"), m_findBar);
    next->setObjectName(QStringLiteral("findNext"));
    // The buttons never take focus, so after a click the caret stays in the find field and Enter
    // keeps searching from there.
    for (QPushButton* button : {previous, next}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(false); });

    auto* barLayout = new QHBoxLayout(m_findBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(caption);
    barLayout->addWidget(m_findText, 1);
    barLayout->addWidget(previous);
    barLayout->addWidget(next);
    m_findBar->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_findBar);
}

void ReadmeWindow::connectControls()
{
    const auto shortcut = [this](const QKeySequence& keys, auto handler) {
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, handler);
    };
    shortcut(QKeySequence::Find, [this] { showFindBar(); });
    shortcut(QKeySequence::FindNext, [this] { findNext(false); });
    shortcut(QKeySequence::FindPrevious, [this] { findNext(true); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { escape(); });

    connect(m_findText, &QLineEdit::textEdited, this, &ReadmeWindow::findAsTyped);
    // The Shift state is read when Enter arrives: Enter finds forward, Shift+Enter finds backward.
    connect(m_findText, &QLineEdit::returnPressed, this,
            [this] { findNext(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
}

void ReadmeWindow::showFindBar()
{
    m_findBar->show();
    m_findText->setFocus();
    m_findText->selectAll();
}

void ReadmeWindow::findNext(bool backward)
{
    // The cursor, with its selection, is FindAround's starting point; on a miss the selection is
    // left as it was and the platform beeps.
    const QTextCursor found = textSearch::FindAround(*m_text->document(), m_findText->text(),
                                                     m_text->textCursor(), backward);
    if (found.isNull()) {
        m_platform.beep();
        return;
    }
    m_text->setTextCursor(found);
}

// Each keystroke looks again from where the last match began, so the
// selection grows with the word as it is typed.
void ReadmeWindow::findAsTyped()
{
    QTextCursor from = m_text->textCursor();
    // Collapsing to the selection start lets a longer word match at the same place: with "ab"
    // selected, typing "c" looks for "abc" from the start of "ab", not after it.
    from.setPosition(from.selectionStart());
    // Clearing the field drops the selection, leaves the caret where the last match began, and
    // does not beep.
    if (m_findText->text().isEmpty()) {
        m_text->setTextCursor(from);
        return;
    }
    const QTextCursor found =
        textSearch::FindAround(*m_text->document(), m_findText->text(), from, false);
    if (found.isNull()) {
        m_platform.beep();
        return;
    }
    m_text->setTextCursor(found);
}

void ReadmeWindow::escape()
{
    if (m_findBar->isVisible()) {
        m_findBar->hide();
        m_text->setFocus();
        return;
    }
    close();
}

void ReadmeWindow::sizeToText()
{
    // The width is ShownColumns copies of one character in the editor's font, plus both frame
    // edges, the vertical scroll bar and the document margin on each side; the height is
    // ShownLines line spacings plus the frame.
    const QFontMetrics metrics(m_text->font());
    const int frame = 2 * m_text->frameWidth();
    QSize wanted(metrics.horizontalAdvance(QString(ShownColumns, QChar(0x3042))) + frame +
                     m_text->verticalScrollBar()->sizeHint().width() +
                     2 * static_cast<int>(m_text->document()->documentMargin()),
                 metrics.lineSpacing() * ShownLines + frame);
    wanted += QSize(layout()->contentsMargins().left() + layout()->contentsMargins().right(),
                    layout()->contentsMargins().top() + layout()->contentsMargins().bottom());
    // The result is capped at nine tenths of the screen's available area, e.g. 1728 by 936 pixels
    // for a 1920 by 1040 area; with no screen it is not capped.
    if (const QScreen* shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

ReadmeWindow* ShowReadmeWindow(Platform& platform, QWidget* owner, const QString& path,
                               const QFont& textFont)
{
    QFile file(path);
    // A file that cannot be opened or read yields nullptr and no window, which leaves the caller
    // to report it.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return nullptr;

    // Only a direct child of the owner is reused, and it keeps its old text; with no owner, every
    // call makes a new window.
    ReadmeWindow* window =
        owner ? owner->findChild<ReadmeWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window)
        window = new ReadmeWindow(platform, text, textFont, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
