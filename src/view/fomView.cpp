#include "view/fomView.h"

fomView::fomView(Platform& platform, QWidget* owner)
    : QWidget(owner, Qt::Tool)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("fomView"));
    setWindowTitle(QStringLiteral("拡大ウィンドウ"));
}

void fomView::ViewWindow(bool show)
{
    setVisible(show);
}

void fomView::FontSet(const QString& name)
{
    m_viewFontName = name;
}

void fomView::View(const QString& text)
{
    m_viewText = text;
}
