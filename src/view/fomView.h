#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class FrameKeeper;
class LazyToolTip;
class Platform;
struct SettingsRecord;
class QAction;
class QMenu;
class ViewSurface;

// The magnifier: a small tool window owned by the main window that draws
// one character as large as the window allows, in the main window's text
// font. A right click opens a menu with an always-on-top switch and a
// command that copies the picture to the clipboard.
//
// The object lives for the whole run and keeps the last character and font
// name handed in. The window itself is created, hidden and at its default
// place, by the first public call after construction or after a close, and
// a close destroys it again: its menu state goes, and the next creation
// puts it back in the top-right corner of the screen.
class fomView : public QWidget {
    Q_OBJECT

public:
    fomView(Platform& platform, SettingsRecord& settings, QWidget* owner);

    // Shows the window (nothing when it is already shown) or closes it
    // (nothing when it is not shown).
    void ViewWindow(bool show);
    // The text font's face name; an empty name leaves the surface's font.
    void FontSet(const QString& name);
    // The character to draw; the empty text clears the surface.
    void View(const QString& text);

    // The close at the program's end: records the window's geometry even
    // when it is hidden, and is not reported as the user's close.
    void closeForShutdown();

    // The drawing surface's tooltip, asked for its text only when it shows.
    void setSurfaceToolTip(std::function<QString()> text);

    // The persistent picture of the drawing surface.
    const QImage& picture() const;

    // The character and the font name last handed in.
    QString viewText() const { return ViewText; }
    QString viewFontName() const { return ViewFontName; }

signals:
    // The user closed the window (close box or window menu). The window is
    // being closed already; calling ViewWindow(false) in answer is safe.
    void userClosed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class CloseReason { User, Program };

    void buildMenu();
    void ensureLoaded();
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(CloseReason reason);
    void Form_KeyDown(int keyCode, std::int16_t shift);
    void picText_MouseDown(std::int16_t button, std::int16_t shift);
    void picText_Click(const QPoint& globalPosition);
    void mnuForeWindow_Click();
    void applyForeWindow();
    void mnuEditCopy_Click();
    void ApplyViewFont();
    void DrawCharacter();

    void closeByProgram();
    void unload(CloseReason reason);
    void placeAtDesignedFrame();

    Platform& m_platform;
    SettingsRecord& m_settings;
    ViewSurface* picText = nullptr;
    LazyToolTip* m_surfaceToolTip = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* mnuForeWindow = nullptr;
    QAction* mnuPart = nullptr;
    QAction* mnuEditCopy = nullptr;

    QString ViewText;
    QString ViewFontName;
    std::int16_t LastButton = 0;
    std::int16_t LastShift = 0;

    // What the persistent picture shows, so that it is drawn only when
    // something it depends on changed.
    struct DrawnPicture {
        QString text;
        QFont font;
        QSize size;
        QColor background;
        QColor foreground;
        bool operator==(const DrawnPicture&) const = default;
    };
    std::optional<DrawnPicture> m_drawn;

    bool m_loaded = false;
    bool m_closing = false;
    bool m_programClosing = false;
    // Keeps a new window at its default outer frame once the window system
    // has framed it.
    FrameKeeper* m_frameKeeper = nullptr;
};
