#pragma once

#include <QWidget>

class Platform;

// The magnifier window: draws the character at the caret as large as the
// window allows.
class fomView : public QWidget {
    Q_OBJECT

public:
    fomView(Platform& platform, QWidget* owner);

    void ViewWindow(bool show);
    void FontSet(const QString& name);
    void View(const QString& text);

    QString viewText() const { return m_viewText; }
    QString viewFontName() const { return m_viewFontName; }

signals:
    // The user closed the window by its close box.
    void userClosed();

private:
    Platform& m_platform;
    QString m_viewText;
    QString m_viewFontName;
};
