// The switches of IBus and fcitx5, and the program's switch that picks
// one, talking real D-Bus to stand-ins of the two frameworks served in
// this process (tests/support/FakeInputMethodBus). The requests are for a
// line edit that has the keyboard focus in an active window.
#include "platform/DBusInputMethodSwitch.h"
#include "platform/FcitxSwitch.h"
#include "platform/IBusSwitch.h"
#include "support/FakeInputMethodBus.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Drives IBusSwitch, FcitxSwitch and DBusInputMethodSwitch against FakeIBus and FakeFcitx, which
// FakeInputMethodBus publishes. Each test then checks the exact list of requests the fake records
// in its calls member, together with the failures the switch reports. Every test calls switchOn
// for m_box, which init has focused, and lets the event loop run so that the asynchronous replies
// arrive before anything is compared. The IBus rows expect a fixed order: the global engine, then
// the engine list when a change is needed, the engine change, the current input context and last
// the hiragana property. The fcitx tests expect Activate and then State, and expect nothing at all
// once the box has lost the focus.
const QString IBusPath = QStringLiteral("/org/freedesktop/IBus");
const QString ControllerPath = QStringLiteral("/controller");

// Each engine is given by name, language and rank; among engines of one language the rank decides,
// as the rows of ibusSwitchesToTheJapaneseEngineInHiragana show.
const FakeEngine UsLayout{QStringLiteral("xkb:us::eng"), QStringLiteral("en"), 50};
const FakeEngine JapaneseLayout{QStringLiteral("xkb:jp::jpn"), QStringLiteral("ja"), 50};
const FakeEngine Anthy{QStringLiteral("anthy"), QStringLiteral("ja"), 99};
const FakeEngine Mozc{QStringLiteral("mozc-jp"), QStringLiteral("ja"), 80};
const FakeEngine Pinyin{QStringLiteral("libpinyin"), QStringLiteral("zh_CN"), 100};

// The recorded form of the last request of a full IBus switch; the rows expect this context path
// after Get CurrentInputContext.
const QString HiraganaOnTheContext =
    QStringLiteral("PropertyActivate /org/freedesktop/IBus/InputContext_7 InputMode.Hiragana 1");

// Lets the replies and signals in flight arrive until `done` holds, or
// for five seconds; the exact comparisons follow.
template <typename Done>
void settle(Done done)
{
    // The bool from qWaitFor is dropped: a timeout is no failure here, since the exact QCOMPARE
    // after the wait shows what did or did not arrive.
    static_cast<void>(QTest::qWaitFor(done));
}

} // namespace

// Registers FakeEngine with the meta-type system so that QList<FakeEngine> can be a QTest data
// column and be read with QFETCH.
Q_DECLARE_METATYPE(FakeEngine)

class tst_inputMethodSwitch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ibusSwitchesToTheJapaneseEngineInHiragana_data();
    void ibusSwitchesToTheJapaneseEngineInHiragana();
    void ibusAsksForTheEnginesAndTheContextOnce();
    void ibusAsksForTheContextAgainAfterARefusal();
    void ibusSendsNothingForABoxThatLostTheFocus();

    void fcitxActivatesOnceItsInputContextHasTheFocus();
    void fcitxWithoutTheSignalActivatesAfterTheWait();
    void fcitxFailures_data();
    void fcitxFailures();
    void fcitxNotRunningIsNoFailure();
    void fcitxSendsNothingForABoxThatLostTheFocus();

    void programSwitchTalksToQtsIBusConnection();
    void programSwitchTalksToQtsFcitxConnection();
    void programSwitchLogsTheFirstFailureOnly();

private:
    // The failures a switch reported.
    QStringList m_failures;
    // Gives a switch a callback that appends each failure text to m_failures; it captures this, so
    // the failures land on the running test, and init clears them before each test.
    InputMethodBackEnd::FailureReport reporter()
    {
        return [this](const QString& what) { m_failures << what; };
    }

    // Owns the window; m_box and m_other are its children and are deleted with it in cleanup, so
    // the two pointers are valid only from init until cleanup.
    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_box = nullptr;
    QLineEdit* m_other = nullptr;
};

void tst_inputMethodSwitch::init()
{
    m_failures.clear();
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_box = new QLineEdit(m_window.get());
    m_other = new QLineEdit(m_window.get());
    layout->addWidget(m_box);
    layout->addWidget(m_other);
    m_window->show();
    m_window->activateWindow();
    // A window that never becomes active fails the test here, before any switch runs, because
    // hasFocus holds only for a widget in the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
    // The focus may arrive through queued events, so the check polls instead of testing once.
    QTRY_VERIFY(m_box->hasFocus());
}

void tst_inputMethodSwitch::cleanup()
{
    m_window.reset();
}

// One row per path through IBusSwitch: calls is the exact request list the fake must record, and
// failures is the number of reports expected.
void tst_inputMethodSwitch::ibusSwitchesToTheJapaneseEngineInHiragana_data()
{
    QTest::addColumn<QString>("globalEngine"); // empty: none yet
    QTest::addColumn<QList<FakeEngine>>("engines");
    QTest::addColumn<bool>("ownsInputContext");
    QTest::addColumn<bool>("refuseEngine");
    QTest::addColumn<bool>("refuseProperty");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("failures");

    const QList<FakeEngine> offered{UsLayout, JapaneseLayout, Mozc, Anthy, Pinyin};
    const QString getEngine = QStringLiteral("Get GlobalEngine");
    const QString getEngines = QStringLiteral("Get Engines");
    const QString toAnthy = QStringLiteral("SetGlobalEngine anthy");
    const QString getContext = QStringLiteral("Get CurrentInputContext");

    // With offered the ranks are 50, 50, 80, 99 and 100. Pinyin is zh_CN and JapaneseLayout is a
    // layout, so Anthy at 99 beats Mozc at 80 and the full five-request sequence runs.
    QTest::newRow("from a layout to the highest-ranked Japanese engine")
        << "xkb:us::eng" << offered << true << false << false
        << QStringList{getEngine, getEngines, toAnthy, getContext, HiraganaOnTheContext} << 0;
    // The empty column leaves the fake's initial global engine in place, and the switch still goes
    // exactly as it does from a layout.
    QTest::newRow("no global engine yet")
        << "" << offered << true << false << false
        << QStringList{getEngine, getEngines, toAnthy, getContext, HiraganaOnTheContext} << 0;
    // Mozc is already Japanese, so neither the engine list nor SetGlobalEngine is requested; only
    // the context and hiragana follow.
    QTest::newRow("a Japanese engine already: hiragana only")
        << "mozc-jp" << offered << true << false << false
        << QStringList{getEngine, getContext, HiraganaOnTheContext} << 0;
    // JapaneseLayout has language ja but is not taken, so the switch stops after the engine list
    // and reports one failure.
    QTest::newRow("no Japanese input engine: nothing switched")
        << "xkb:us::eng" << QList<FakeEngine>{UsLayout, JapaneseLayout, Pinyin} << true << false
        << false << QStringList{getEngine, getEngines} << 1;
    // With ownsInputContext false the switch changes the engine but neither asks for the context
    // nor sets hiragana, and it reports nothing.
    QTest::newRow("own connection: the engine only")
        << "xkb:us::eng" << offered << false << false << false
        << QStringList{getEngine, getEngines, toAnthy} << 0;
    // A refused SetGlobalEngine ends the sequence with one failure; the context is never asked
    // for.
    QTest::newRow("engine refused: no hiragana")
        << "xkb:us::eng" << offered << true << true << false
        << QStringList{getEngine, getEngines, toAnthy} << 1;
    // Anthy is already global, so only the hiragana request goes out, is refused and is counted.
    QTest::newRow("hiragana refused")
        << "anthy" << offered << true << false << true
        << QStringList{getEngine, getContext, HiraganaOnTheContext} << 1;
}

void tst_inputMethodSwitch::ibusSwitchesToTheJapaneseEngineInHiragana()
{
    QFETCH(QString, globalEngine);
    QFETCH(QList<FakeEngine>, engines);
    QFETCH(bool, ownsInputContext);
    QFETCH(bool, refuseEngine);
    QFETCH(bool, refuseProperty);
    QFETCH(QStringList, calls);
    QFETCH(int, failures);

    FakeIBus ibus;
    // An empty column keeps whatever global engine FakeIBus starts with.
    if (!globalEngine.isEmpty())
        ibus.globalEngine = globalEngine;
    ibus.engines = engines;
    ibus.refuseSetGlobalEngine = refuseEngine;
    ibus.refusePropertyActivate = refuseProperty;
    FakeInputMethodBus bus(ibus, IBusPath, QStringLiteral("test-ibus"));
    QVERIFY(bus.ready());

    IBusSwitch ibusSwitch(bus.client(), ownsInputContext, reporter());
    ibusSwitch.switchOn(m_box);
    // The wait ends on >= so that extra requests end it too; the exact list is compared
    // afterwards.
    settle([&] { return ibus.calls.size() >= calls.size() && m_failures.size() >= failures; });
    // Nothing more follows.
    QTest::qWait(50);
    QCOMPARE(ibus.calls, calls);
    QCOMPARE(m_failures.size(), failures);
}

// The engines and the program's input context are asked for once.
void tst_inputMethodSwitch::ibusAsksForTheEnginesAndTheContextOnce()
{
    FakeIBus ibus;
    ibus.globalEngine = UsLayout.name;
    ibus.engines = {UsLayout, Anthy};
    FakeInputMethodBus bus(ibus, IBusPath, QStringLiteral("test-ibus"));
    QVERIFY(bus.ready());
    IBusSwitch ibusSwitch(bus.client(), true, reporter());

    ibusSwitch.switchOn(m_box);
    // Five requests mark the first, full switch; the second round then shows what the switch kept
    // from it.
    QTRY_COMPARE(ibus.calls.size(), 5);
    // The user switched back to the layout meanwhile.
    ibus.globalEngine = UsLayout.name;
    ibus.calls.clear();
    // Moving the focus away and back gives m_box the focus afresh before the second request.
    m_other->setFocus();
    m_box->setFocus();
    ibusSwitch.switchOn(m_box);
    settle([&] { return ibus.calls.size() >= 3; });
    QTest::qWait(50);
    // Get Engines and Get CurrentInputContext are absent, so the second switch reuses what it
    // learned. It still asks for the global engine, which tells it that Anthy must be set again.
    QCOMPARE(ibus.calls,
             (QStringList{QStringLiteral("Get GlobalEngine"),
                          QStringLiteral("SetGlobalEngine anthy"), HiraganaOnTheContext}));
    QVERIFY(m_failures.isEmpty());
}

// A refused PropertyActivate may mean that the context is gone (the module
// made a new one): the next switch asks for it again.
void tst_inputMethodSwitch::ibusAsksForTheContextAgainAfterARefusal()
{
    FakeIBus ibus;
    ibus.globalEngine = Anthy.name;
    ibus.engines = {Anthy};
    // Every PropertyActivate is refused, so each round reports one failure.
    ibus.refusePropertyActivate = true;
    FakeInputMethodBus bus(ibus, IBusPath, QStringLiteral("test-ibus"));
    QVERIFY(bus.ready());
    IBusSwitch ibusSwitch(bus.client(), true, reporter());

    const QStringList eachTime{QStringLiteral("Get GlobalEngine"),
                               QStringLiteral("Get CurrentInputContext"), HiraganaOnTheContext};
    // Both rounds expect Get CurrentInputContext, so the context from the refused first round is
    // not reused; Get Engines never appears because Anthy is already the global engine.
    for (int time = 1; time <= 2; ++time) {
        ibus.calls.clear();
        ibusSwitch.switchOn(m_box);
        // Failures accumulate: one after the first round, two after the second.
        QTRY_COMPARE(m_failures.size(), time);
        QCOMPARE(ibus.calls, eachTime);
    }
}

void tst_inputMethodSwitch::ibusSendsNothingForABoxThatLostTheFocus()
{
    FakeIBus ibus;
    // Anthy is offered so that the switch would have requests to send if it went ahead.
    ibus.engines = {Anthy};
    FakeInputMethodBus bus(ibus, IBusPath, QStringLiteral("test-ibus"));
    QVERIFY(bus.ready());
    IBusSwitch ibusSwitch(bus.client(), true, reporter());

    ibusSwitch.switchOn(m_box);
    m_other->setFocus(); // before the first call went out
    // The 100 ms give any request queued by switchOn time to reach the fake; none may arrive.
    QTest::qWait(100);
    QCOMPARE(ibus.calls, QStringList{});
    QVERIFY(m_failures.isEmpty());
}

// fcitx5 switches on the input context that had the focus last: the switch
// waits for the CurrentIM signal that shows the box's context has it.
void tst_inputMethodSwitch::fcitxActivatesOnceItsInputContextHasTheFocus()
{
    FakeFcitx fcitx;
    FakeInputMethodBus bus(fcitx, ControllerPath, QStringLiteral("test-fcitx"));
    QVERIFY(bus.ready());
    // The last argument is a wait in milliseconds; 60000 keeps the fallback from firing during the
    // test, so only the signal can lead to Activate.
    FcitxSwitch fcitxSwitch(bus.client(), true, reporter(), 60000);

    fcitxSwitch.switchOn(m_box);
    QTest::qWait(100);
    QCOMPARE(fcitx.calls, QStringList{}); // not before the signal

    // Sent on the input context path with the CurrentIM arguments; this is the signal the switch
    // waits for.
    QVERIFY(
        bus.sendSignal(QStringLiteral("/org/freedesktop/portal/inputcontext/1"),
                       QStringLiteral("org.fcitx.Fcitx.InputContext1"), QStringLiteral("CurrentIM"),
                       {QStringLiteral("Anthy"), QStringLiteral("anthy"), QStringLiteral("ja")}));
    // Activate is followed by State, through which the switch checks the result; no failure is
    // reported.
    QTRY_COMPARE(fcitx.calls, (QStringList{QStringLiteral("Activate"), QStringLiteral("State")}));
    QTest::qWait(50);
    QVERIFY(m_failures.isEmpty());

    // A signal that comes without a request (fcitx5 names the input method
    // it switched to) sends nothing.
    QVERIFY(
        bus.sendSignal(QStringLiteral("/org/freedesktop/portal/inputcontext/1"),
                       QStringLiteral("org.fcitx.Fcitx.InputContext1"), QStringLiteral("CurrentIM"),
                       {QStringLiteral("Anthy"), QStringLiteral("anthy"), QStringLiteral("ja")}));
    QTest::qWait(100);
    // Still two: the second signal led to nothing.
    QCOMPARE(fcitx.calls.size(), 2);
}

void tst_inputMethodSwitch::fcitxWithoutTheSignalActivatesAfterTheWait()
{
    // With either value of the second constructor argument, Activate and State go out once the 10
    // ms wait has passed without a signal.
    for (const bool fromQtModule : {true, false}) {
        FakeFcitx fcitx;
        FakeInputMethodBus bus(fcitx, ControllerPath, QStringLiteral("test-fcitx"));
        QVERIFY(bus.ready());
        FcitxSwitch fcitxSwitch(bus.client(), fromQtModule, reporter(), 10);
        fcitxSwitch.switchOn(m_box);
        QTRY_COMPARE(fcitx.calls,
                     (QStringList{QStringLiteral("Activate"), QStringLiteral("State")}));
    }
    // init ran only once for this test, so failures from either round would both still be in
    // m_failures.
    QTest::qWait(50);
    QVERIFY(m_failures.isEmpty());
}

void tst_inputMethodSwitch::fcitxFailures_data()
{
    // state is the answer the fake gives to State, and refuseActivate makes Activate fail.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("refuseActivate");
    QTest::addColumn<QStringList>("calls");

    const QString activate = QStringLiteral("Activate");
    // A State answer of 1 after Activate is reported as a failure.
    QTest::newRow("stays inactive") << 1 << false << QStringList{activate, QStringLiteral("State")};
    // A State answer of 0, the case the row names as having no input context, is a failure too.
    QTest::newRow("no input context")
        << 0 << false << QStringList{activate, QStringLiteral("State")};
    // A refused Activate is reported without asking for the state, so the state value in this row
    // is never read.
    QTest::newRow("Activate refused") << 2 << true << QStringList{activate};
}

void tst_inputMethodSwitch::fcitxFailures()
{
    QFETCH(int, state);
    QFETCH(bool, refuseActivate);
    QFETCH(QStringList, calls);

    FakeFcitx fcitx;
    fcitx.state = state;
    fcitx.refuseActivate = refuseActivate;
    FakeInputMethodBus bus(fcitx, ControllerPath, QStringLiteral("test-fcitx"));
    QVERIFY(bus.ready());
    FcitxSwitch fcitxSwitch(bus.client(), true, reporter(), 10);
    fcitxSwitch.switchOn(m_box);
    // Every row ends in exactly one failure.
    QTRY_COMPARE(m_failures.size(), 1);
    QCOMPARE(fcitx.calls, calls);
}

// Qt's fcitx5 module is loaded, but fcitx5 does not run: the user has no
// input method, which is nothing to report.
void tst_inputMethodSwitch::fcitxNotRunningIsNoFailure()
{
    FakeFcitx fcitx;
    // The fake answers Activate in the way that tells the switch fcitx5 is not running.
    fcitx.notRunning = true;
    FakeInputMethodBus bus(fcitx, ControllerPath, QStringLiteral("test-fcitx"));
    QVERIFY(bus.ready());
    FcitxSwitch fcitxSwitch(bus.client(), true, reporter(), 10);
    fcitxSwitch.switchOn(m_box);
    // Only Activate goes out and State is never asked; the 50 ms pause confirms that nothing is
    // reported.
    QTRY_COMPARE(fcitx.calls, QStringList{QStringLiteral("Activate")});
    QTest::qWait(50);
    QCOMPARE(m_failures, QStringList{});
}

void tst_inputMethodSwitch::fcitxSendsNothingForABoxThatLostTheFocus()
{
    FakeFcitx fcitx;
    FakeInputMethodBus bus(fcitx, ControllerPath, QStringLiteral("test-fcitx"));
    QVERIFY(bus.ready());
    FcitxSwitch fcitxSwitch(bus.client(), true, reporter(), 10);
    fcitxSwitch.switchOn(m_box);
    m_other->setFocus(); // fcitx5 would switch the wrong input context on
    QTest::qWait(100);
    // No Activate at all, since the focus left m_box before the 10 ms wait ran out.
    QCOMPARE(fcitx.calls, QStringList{});
}

// Qt's IBus module keeps its connection under the name "QIBusProxy": the
// program's switch uses it, and so may switch hiragana on.
void tst_inputMethodSwitch::programSwitchTalksToQtsIBusConnection()
{
    FakeIBus ibus;
    ibus.engines = {UsLayout, Anthy};
    // The bus name QIBusProxy is what makes the program's switch pick IBus here.
    FakeInputMethodBus bus(ibus, IBusPath, QStringLiteral("QIBusProxy"));
    QVERIFY(bus.ready());
    // Built without arguments, it finds its back end on the bus itself and reports failures as
    // warnings, as programSwitchLogsTheFirstFailureOnly shows.
    DBusInputMethodSwitch programSwitch;
    programSwitch.switchOn(m_box);
    // The five requests end in the hiragana request, so this switch asks for the context, unlike
    // an IBusSwitch built with ownsInputContext false.
    QTRY_COMPARE(ibus.calls.size(), 5);
    QCOMPARE(ibus.calls.constLast(), HiraganaOnTheContext);
}

void tst_inputMethodSwitch::programSwitchTalksToQtsFcitxConnection()
{
    FakeFcitx fcitx;
    // The bus name fcitx makes the program's switch pick fcitx5.
    FakeInputMethodBus bus(fcitx, ControllerPath, QStringLiteral("fcitx"));
    QVERIFY(bus.ready());
    DBusInputMethodSwitch programSwitch;
    programSwitch.switchOn(m_box);
    QVERIFY(
        bus.sendSignal(QStringLiteral("/org/freedesktop/portal/inputcontext/1"),
                       QStringLiteral("org.fcitx.Fcitx.InputContext1"), QStringLiteral("CurrentIM"),
                       {QStringLiteral("Anthy"), QStringLiteral("anthy"), QStringLiteral("ja")}));
    QTRY_COMPARE(fcitx.calls, (QStringList{QStringLiteral("Activate"), QStringLiteral("State")}));
}

void tst_inputMethodSwitch::programSwitchLogsTheFirstFailureOnly()
{
    FakeIBus ibus;
    ibus.engines = {UsLayout, Pinyin}; // no Japanese input engine
    FakeInputMethodBus bus(ibus, IBusPath, QStringLiteral("QIBusProxy"));
    QVERIFY(bus.ready());
    DBusInputMethodSwitch programSwitch;
    // Matches the warning with which the program's switch reports a failure.
    const QRegularExpression failure(QStringLiteral("^Japanese input was not switched on: "));
    // The first such warning is expected and swallowed; failOnWarning turns any further one into a
    // test failure, so rounds two and three must stay silent.
    QTest::ignoreMessage(QtWarningMsg, failure);
    QTest::failOnWarning(failure);
    // Each round moves the focus away and back and switches again, and each round still asks for
    // the global engine, hence the count asked.
    for (int asked = 1; asked <= 3; ++asked) {
        m_other->setFocus();
        m_box->setFocus();
        programSwitch.switchOn(m_box);
        QTRY_COMPARE(ibus.calls.count(QStringLiteral("Get GlobalEngine")), asked);
    }
    // The engines were asked for once; the last answers arrive.
    QTest::qWait(100);
    // Get Engines appears only once across three rounds: the engine list without a Japanese engine
    // is kept and not asked for again.
    QCOMPARE(ibus.calls.count(QStringLiteral("Get Engines")), 1);
}

QTEST_MAIN(tst_inputMethodSwitch)
#include "tst_inputMethodSwitch.moc"
