// The user interface's cost of a text box getting the keyboard focus with
// input-method mode 1 (IMEを自動でON), against mode 0: the CPU time of the
// user-interface thread from the focus change until the input method's
// answers have been handled (the thread's own clock: waiting for the
// framework costs it nothing). Which framework answers is the environment's
// (QT_IM_MODULE, the session bus, IBus's address file): bench/inputMethod.py
// runs this once without any framework and once with IBus + Anthy and with
// fcitx5 + Anthy, each started for it.
//
//   BM_FocusIn/mode:0|1          focus away and back to the box; the input
//                                method is on already, as when the user
//                                comes back to the window
//   BM_SwitchFromOff/fresh:0|1   the input method off before each focus-in
//                                (IBus on its keyboard layout, fcitx5
//                                inactive), so each switch does all its
//                                work; fresh:1 with a new switch each time,
//                                which asks IBus for its engines again
#include "editor/KanjiTextBox.h"
#include "platform/DBusInputMethodSwitch.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <ctime>
#include <memory>

namespace {

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Handles events for the time given, sleeping while there are none.
void handleEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QString frameworkName()
{
    if (QDBusConnection(QStringLiteral("QIBusProxy")).isConnected())
        return QStringLiteral("IBus");
    if (QDBusConnection(QStringLiteral("fcitx")).isConnected())
        return QStringLiteral("fcitx5");
    return QStringLiteral("no framework");
}

// Switches the input method off from outside, as the user's key does.
void switchInputMethodOff()
{
    if (const QDBusConnection ibus(QStringLiteral("QIBusProxy")); ibus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.IBus"), QStringLiteral("/org/freedesktop/IBus"),
            QStringLiteral("org.freedesktop.IBus"), QStringLiteral("SetGlobalEngine"));
        call << QStringLiteral("xkb:us::eng");
        ibus.call(call);
    } else if (const QDBusConnection fcitx(QStringLiteral("fcitx")); fcitx.isConnected()) {
        fcitx.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"),
            QStringLiteral("org.fcitx.Fcitx.Controller1"), QStringLiteral("Deactivate")));
    }
}

// A window with the text box and another control to take the focus.
class Editor {
public:
    explicit Editor(int mode)
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_box = new KanjiTextBox(&m_window);
        m_other = new QLineEdit(&m_window);
        layout->addWidget(m_box);
        layout->addWidget(m_other);
        m_box->setImeMode(mode);
        QObject::connect(m_box, &KanjiTextBox::inputMethodWanted, m_box,
                         [this] { m_switch->switchOn(m_box); });
        renewSwitch();
        m_window.resize(400, 300);
        m_window.show();
        m_window.activateWindow();
        handleEventsFor(500);
    }

    void renewSwitch() { m_switch = std::make_unique<DBusInputMethodSwitch>(); }

    void focusElsewhere(int settleMs)
    {
        m_other->setFocus();
        handleEventsFor(settleMs);
    }

    // The thread's CPU time of giving the box the focus and handling what
    // follows for `settleMs`.
    double focusTheBox(int settleMs)
    {
        const double start = threadCpuSeconds();
        m_box->setFocus();
        handleEventsFor(settleMs);
        return threadCpuSeconds() - start;
    }

private:
    QWidget m_window;
    KanjiTextBox* m_box = nullptr;
    QLineEdit* m_other = nullptr;
    std::unique_ptr<DBusInputMethodSwitch> m_switch;
};

constexpr int SettleMs = 60;
constexpr int SwitchSettleMs = 250;

void BM_FocusIn(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    editor.focusElsewhere(SettleMs);
    static_cast<void>(editor.focusTheBox(SwitchSettleMs)); // the input method on
    for (auto _ : state) {
        editor.focusElsewhere(SettleMs);
        state.SetIterationTime(editor.focusTheBox(SettleMs));
    }
    state.SetLabel(frameworkName().toStdString());
}
BENCHMARK(BM_FocusIn)->ArgName("mode")->Arg(0)->Arg(1)->UseManualTime()->Iterations(40);

void BM_SwitchFromOff(benchmark::State& state)
{
    const bool fresh = state.range(0) != 0;
    Editor editor(1);
    for (auto _ : state) {
        editor.focusElsewhere(SettleMs);
        switchInputMethodOff();
        if (fresh)
            editor.renewSwitch();
        state.SetIterationTime(editor.focusTheBox(SwitchSettleMs));
    }
    state.SetLabel(frameworkName().toStdString());
}
BENCHMARK(BM_SwitchFromOff)->ArgName("fresh")->Arg(0)->Arg(1)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
