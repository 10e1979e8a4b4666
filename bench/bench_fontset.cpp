// Opening the font dialog the first time (a new dialog object: its controls
// are built and the screen-font list is read) against opening it again (the
// same object: the list comes from its cache), with this machine's fonts.
// A "load" fills the working copies and the controls from the settings
// record; an "opening" also shows the window, draws it once and hides it.
#include "benchRatios.h"
#include "fontset/fomFontSet.h"
#include "platform/QtPlatform.h"
#include "settings/SettingsRecord.h"

#include <QApplication>
#include <QFontDatabase>

#include <memory>

namespace {

enum class Phase { Load, Opening };

void openOnce(fomFontSet& dialog, Phase phase)
{
    dialog.Form_Load();
    if (phase == Phase::Load)
        return;
    dialog.show();
    QCoreApplication::processEvents();
    // Draws the window and every control in it, the large sample included.
    benchmark::DoNotOptimize(dialog.grab());
    dialog.hide();
    QCoreApplication::processEvents();
}

void firstTime(benchmark::State& state, Platform* platform, SettingsRecord* settings,
               QWidget* owner, Phase phase)
{
    for (auto _ : state) {
        auto dialog = std::make_unique<fomFontSet>(*platform, *settings, owner);
        openOnce(*dialog, phase);
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

void againAndAgain(benchmark::State& state, Platform* platform, SettingsRecord* settings,
                   QWidget* owner, Phase phase)
{
    fomFontSet dialog(*platform, *settings, owner);
    openOnce(dialog, phase);
    for (auto _ : state)
        openOnce(dialog, phase);
}

// What the dialog asks the platform on every opening, against the list it
// asks for only when the count changed.
void BM_ScreenFontCount(benchmark::State& state, Platform* platform)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform->screenFontCount());
}

void BM_ScreenFontList(benchmark::State& state, Platform* platform)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform->screenFonts());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    SettingsRecord settings;
    SetDefaults(settings);
    QtPlatform platform;
    QWidget owner;
    std::printf("%lld screen fonts\n", static_cast<long long>(QFontDatabase::families().size()));
    // The main window has drawn text before the dialog is ever opened: Qt's
    // font database is filled and the sample's glyphs are cached.
    {
        fomFontSet warmUp(platform, settings, &owner);
        openOnce(warmUp, Phase::Opening);
    }

    benchmark::RegisterBenchmark("BM_FirstLoad", firstTime, &platform, &settings, &owner,
                                 Phase::Load)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SecondLoad", againAndAgain, &platform, &settings, &owner,
                                 Phase::Load)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_FirstOpening", firstTime, &platform, &settings, &owner,
                                 Phase::Opening)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SecondOpening", againAndAgain, &platform, &settings, &owner,
                                 Phase::Opening)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ScreenFontCount", BM_ScreenFontCount, &platform);
    benchmark::RegisterBenchmark("BM_ScreenFontList", BM_ScreenFontList, &platform);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(
        {{"BM_FirstLoad", "BM_SecondLoad"}, {"BM_FirstOpening", "BM_SecondOpening"}},
        "The first time over a later one (above 1: the later one is faster)");
    reporter.printRatios({{"BM_ScreenFontList", "BM_ScreenFontCount"}},
                         "Reading the font list over asking for the count");
    benchmark::Shutdown();
    return 0;
}
