// One keystroke in the main window: key press (the key handler), the text
// change and the key release each recompute the status strip. Measured at
// the end of a small and of a large document (the cost must not grow with
// the document), with the magnifier shown, which redraws the character
// on every recomputation, and with the character check on (for mail), whose
// highlighter checks the changed line again, and with the character table's
// window open, which follows the text once the user pauses. The character
// details of the tooltip are built only when a tooltip is asked for; the
// time to build one is measured too.
#include "benchRatios.h"
#include "editor/EditorLines.h"
#include "editor/KanjiTextBox.h"
#include "list/CharacterListWindow.h"
#include "list/ListController.h"
#include "main/fomMain.h"
#include "platform/QtPlatform.h"
#include "platform/fontSubstitutes.h"
#include "settings/SettingsRecord.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>

#include <memory>

namespace {

fomMain* g_window = nullptr;

void sendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void setSwitch(const char* name, bool on)
{
    QAction* entry = g_window->findChild<QAction*>(QLatin1String(name));
    if (entry->isChecked() != on)
        entry->trigger();
}

void setMagnifierShown(bool shown)
{
    setSwitch("mnuViewBig", shown);
}

// The check for mail, whose line below holds characters it flags.
void setCheckOn(bool on)
{
    g_window->findChild<QAction*>(QStringLiteral("mnuToolTarget(2)"))->trigger();
    setSwitch("mnuToolCheck", on);
}

// Types あ and takes it back at the end of a document of the length given,
// again and again: two keystrokes per iteration, and the document keeps
// its size.
void typeAtTheEnd(benchmark::State& state, int characters)
{
    KanjiTextBox* box = g_window->visibleTextBox();
    QString text;
    text.reserve(characters);
    const QString line =
        QStringLiteral("漢字とかなとASCIIの混じった一行のテキストです。①ｶﾞ") + QLatin1Char('\n');
    while (text.size() < characters)
        text += line;
    text.truncate(characters);
    box->setPlainText(text);
    box->moveCursor(QTextCursor::End);

    for (auto _ : state) {
        sendKey(box, 0, QStringLiteral("あ"));
        sendKey(box, Qt::Key_Backspace, QString());
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["us_per_keystroke"] =
        benchmark::Counter(2 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
    box->clear();
}

void BM_Keystroke(benchmark::State& state)
{
    setMagnifierShown(state.range(1) != 0);
    setCheckOn(state.range(2) != 0);
    typeAtTheEnd(state, static_cast<int>(state.range(0)));
    setMagnifierShown(false);
    setCheckOn(false);
}

// The same with the character table's window open, following the text and
// the caret: each keystroke only restarts the pause after which the table
// is built again (the events that would build it are not run here).
void BM_KeystrokeListOpen(benchmark::State& state)
{
    g_window->findChild<QAction*>(QStringLiteral("mnuToolList"))->trigger();
    typeAtTheEnd(state, static_cast<int>(state.range(0)));
    g_window->list().listWindow()->hide();
}
BENCHMARK(BM_KeystrokeListOpen)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// What the table's window does once the user pauses: the table of a
// selection of 16 383 characters (the whole of a document of that size)
// built from the editor's lines and shown.
void BM_ListRefresh(benchmark::State& state)
{
    KanjiTextBox* box = g_window->visibleTextBox();
    const QString line =
        QStringLiteral("件名：打ち合わせの件、ASCII text and 漢字かな交じり文。①ｶﾞｲﾄﾞ髙橋〜\n");
    box->setPlainText(line.repeated(16383 / line.size() + 1).left(16383));
    box->selectAll();
    g_window->findChild<QAction*>(QStringLiteral("mnuToolList"))->trigger();
    for (auto _ : state)
        g_window->list().refresh();
    g_window->list().listWindow()->hide();
    box->clear();
}
BENCHMARK(BM_ListRefresh)->Unit(benchmark::kMillisecond);

// Marking a whole document of 16 383 characters (the most the editor shows
// of a file) afresh, as choosing another target does with the check on:
// each iteration switches between the targets mail and JIS X 0208.
void BM_MarkDocument(benchmark::State& state)
{
    KanjiTextBox* box = g_window->visibleTextBox();
    const QString line =
        QStringLiteral("件名：打ち合わせの件、ASCII text and 漢字かな交じり文。①ｶﾞｲﾄﾞ髙橋〜\n");
    box->setPlainText(line.repeated(16383 / line.size() + 1).left(16383));
    setCheckOn(true);
    QAction* mail = g_window->findChild<QAction*>(QStringLiteral("mnuToolTarget(2)"));
    QAction* jis = g_window->findChild<QAction*>(QStringLiteral("mnuToolTarget(1)"));
    bool toMail = false;
    for (auto _ : state) {
        (toMail ? mail : jis)->trigger();
        toMail = !toMail;
    }
    setCheckOn(false);
    box->clear();
}
BENCHMARK(BM_MarkDocument)->Unit(benchmark::kMillisecond);

// Building the tooltip of the character label once, for a kanji, a
// character beyond code page 932 that a fallback font draws, a kanji with a
// variation selector, and an IBM extension (whose NEC-selected twin is
// looked up).
void BM_CharacterToolTip(benchmark::State& state)
{
    const QStringList texts = {QStringLiteral("漢"), QString::fromUcs4(U"\U00020BB7"),
                               QString::fromUcs4(U"葛\U000E0100"), QStringLiteral("髙")};
    const QString& text = texts.at(state.range(0));
    KanjiTextBox* box = g_window->visibleTextBox();
    box->setPlainText(text);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(text.startsWith(QStringLiteral("葛")) ? 1 : static_cast<int>(text.size()));
    box->setTextCursor(cursor);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_window->characterToolTip());
    box->clear();
}
BENCHMARK(BM_CharacterToolTip)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// What a save takes from the text box of a document of 16 383 characters
// (348 lines): its whole text (0, as the save took it before the editor
// handed over its lines) or its lines, each with the loaded line it still
// is (1).
void BM_SaveTakesTheText(benchmark::State& state)
{
    KanjiTextBox* box = g_window->visibleTextBox();
    const QString line =
        QStringLiteral("あいうえおあいうえおあいうえおあいうえおLine of text, ASCII half.");
    QString text;
    while (text.size() + line.size() + 1 <= 16383)
        text += line + QLatin1Char('\n');
    text += QString(16383 - text.size(), u'x');
    box->setPlainText(text);
    const EditorLines* lines = EditorLines::of(box->document());
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(box->text());
        else
            benchmark::DoNotOptimize(lines->lines());
    }
    box->clear();
}
BENCHMARK(BM_SaveTakesTheText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arguments: document length in characters, magnifier shown (1) or not,
// character check on (1) or off.
BENCHMARK(BM_Keystroke)
    ->Args({1'000, 0, 0})
    ->Args({1'000'000, 0, 0})
    ->Args({1'000, 1, 0})
    ->Args({1'000, 0, 1})
    ->Args({1'000'000, 0, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fontSubstitutes::InstallFontSubstitutes();
    QtPlatform platform;
    SettingsRecord settings;
    auto window = std::make_unique<fomMain>(platform, settings);
    window->resize(800, 400);
    window->show();
    g_window = window.get();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"BM_Keystroke/1000000/0/0", "BM_Keystroke/1000/0/0"}},
                         "Keystroke at the end of 1 000 000 characters over 1 000 characters");
    reporter.printRatios({{"BM_Keystroke/1000/1/0", "BM_Keystroke/1000/0/0"}},
                         "Keystroke with the magnifier shown over without it");
    reporter.printRatios({{"BM_SaveTakesTheText/1", "BM_SaveTakesTheText/0"}},
                         "The editor's lines over its whole text");
    reporter.printRatios({{"BM_Keystroke/1000/0/1", "BM_Keystroke/1000/0/0"},
                          {"BM_Keystroke/1000000/0/1", "BM_Keystroke/1000000/0/0"}},
                         "Keystroke with the character check on over off");
    reporter.printRatios({{"BM_KeystrokeListOpen/1000", "BM_Keystroke/1000/0/0"},
                          {"BM_KeystrokeListOpen/1000000", "BM_Keystroke/1000000/0/0"}},
                         "Keystroke with the character table open over closed");
    benchmark::Shutdown();
    return 0;
}
