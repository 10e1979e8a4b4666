// Redrawing the magnifier: how long one character takes to draw into the
// persistent picture, and to reach the window, at the sizes a large
// magnifier on a desktop screen uses.
#include "benchRatios.h"
#include "platform/QtPlatform.h"
#include "platform/fontSubstitutes.h"
#include "settings/SettingsRecord.h"
#include "view/fomView.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace {

// Kanji that fit at the em of the shorter side; glyphs that rise above the
// ascent and are drawn smaller to fit; colour emoji, which are pictures
// without an outline and are measured by drawing them.
const QStringList Kanji{QStringLiteral("あ"), QStringLiteral("漢")};
const QStringList TallGlyphs{QStringLiteral("Å"), QStringLiteral("｜")};
const QStringList Emoji{QString::fromUcs4(U"\U0001F600"), QString::fromUcs4(U"\U0001F60E")};

// A shown magnifier whose client area is width × height pixels, drawing
// the characters given in turn, in the default text face.
class Magnifier {
public:
    Magnifier(int width, int height, const QStringList& characters = Kanji)
        : m_characters(characters)
        , m_view(m_platform, m_settings, &m_owner)
    {
        SetDefaults(m_settings);
        fontSubstitutes::InstallFontSubstitutes();
        m_view.FontSet(m_settings.FontName);
        m_view.ViewWindow(true);
        m_view.resize(width, height);
    }

    // Hands in the next character, which redraws the picture.
    void redraw()
    {
        m_view.View(m_characters.at(m_next));
        m_next = 1 - m_next;
    }

    // Paints the surface from the picture now, as the window system's
    // next repaint does.
    void repaintSurface() { m_view.findChild<QWidget*>(QStringLiteral("picText"))->repaint(); }

private:
    QStringList m_characters;
    QtPlatform m_platform;
    SettingsRecord m_settings;
    QWidget m_owner;
    fomView m_view;
    qsizetype m_next = 0;
};

// The client height at which the surface's inside (2 pixels of frame on
// each side) is as tall as a character of that many points.
int clientHeightFor(double points)
{
    const double pixelsPerInch = QtPlatform().pixelsPerInch().y();
    return static_cast<int>(std::lround(points * pixelsPerInch / 72.0)) + 4;
}

void BM_Redraw1000Square(benchmark::State& state)
{
    Magnifier magnifier(1000, 1000);
    for (auto _ : state)
        magnifier.redraw();
}

void BM_Redraw480Points(benchmark::State& state)
{
    Magnifier magnifier(1000, clientHeightFor(480.0));
    for (auto _ : state)
        magnifier.redraw();
}

void BM_RedrawTallGlyphs1000Square(benchmark::State& state)
{
    Magnifier magnifier(1000, 1000, TallGlyphs);
    for (auto _ : state)
        magnifier.redraw();
}

void BM_RedrawEmoji1000Square(benchmark::State& state)
{
    Magnifier magnifier(1000, 1000, Emoji);
    for (auto _ : state)
        magnifier.redraw();
}

void BM_RedrawAndPaint1000Square(benchmark::State& state)
{
    Magnifier magnifier(1000, 1000);
    for (auto _ : state) {
        magnifier.redraw();
        magnifier.repaintSurface();
    }
}

BENCHMARK(BM_Redraw1000Square)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redraw480Points)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawTallGlyphs1000Square)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawEmoji1000Square)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawAndPaint1000Square)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"BM_RedrawAndPaint1000Square", "BM_Redraw1000Square"},
                          {"BM_Redraw1000Square", "BM_Redraw480Points"},
                          {"BM_RedrawTallGlyphs1000Square", "BM_Redraw1000Square"},
                          {"BM_RedrawEmoji1000Square", "BM_Redraw1000Square"}},
                         "Drawing and painting over drawing alone; 747 points over 480 points; "
                         "glyphs drawn smaller to fit, and colour emoji, over kanji");
    benchmark::Shutdown();
    return 0;
}
