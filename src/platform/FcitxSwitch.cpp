/*
 * Runs fcitx5's controller calls once the focus has reached it. switchOn starts a request and
 * either waits a fixed time or, on the module's connection, waits for the CurrentIM signal with a
 * timer as a fallback. The signal and the timeout both lead to inputContextFocused, which hands
 * the waiting request to activate. activate drops stale requests, then sends Activate and, only if
 * that succeeds, State, and reports a failure unless State answers 2.
 */
#include "platform/FcitxSwitch.h"

#include <QDBusMessage>

using namespace inputMethodCalls;

namespace {

const QString FcitxService = QStringLiteral("org.fcitx.Fcitx5");
const QString ControllerPath = QStringLiteral("/controller");
const QString ControllerInterface = QStringLiteral("org.fcitx.Fcitx.Controller1");
// What State() answers for an active input context.
constexpr int ActiveState = 2;

// The bus's answer for a name nobody owns: NameHasNoOwner for a call that
// may not start the service, ServiceUnknown where it could not.
bool isNotRunning(const QDBusMessage& reply)
{
    const QString error = reply.errorName();
    return error == u"org.freedesktop.DBus.Error.NameHasNoOwner" ||
           error == u"org.freedesktop.DBus.Error.ServiceUnknown";
}

} // namespace

FcitxSwitch::FcitxSwitch(const QDBusConnection& connection, bool fromQtModule,
                         FailureReport reportFailure, int focusWaitMs, QObject* parent)
    : InputMethodBackEnd(connection, std::move(reportFailure), parent)
    , m_fromQtModule(fromQtModule)
    , m_focusWaitMs(focusWaitMs)
{
    m_focusWait.setSingleShot(true);
    connect(&m_focusWait, &QTimer::timeout, this, &FcitxSwitch::inputContextFocused);
}

void FcitxSwitch::switchOn(QWidget* box)
{
    const quint64 request = begin(box);
    if (!m_fromQtModule) {
        // No focus signal is watched on this connection, so a fixed delay stands in for it. The
        // request number lets activate drop the call if a newer request came or the box lost the
        // focus meanwhile.
        QTimer::singleShot(m_focusWaitMs, this, [this, request] { activate(request); });
        return;
    }
    // Connected once for the object's life. The flag holds the result of connect, so a connection
    // that failed is tried again on the next switchOn.
    if (!m_watchingFocus) {
        // D-Bus signals are connected by name. fcitx5 sends them to the
        // connection that owns the input context, which is this one.
        m_watchingFocus = m_connection.connect(
            QString(), QString(), QStringLiteral("org.fcitx.Fcitx.InputContext1"),
            QStringLiteral("CurrentIM"), this, SLOT(inputContextFocused()));
    }
    // A newer request replaces the waiting one, and restarting the timer moves the deadline on
    // again.
    m_waiting = request;
    m_focusWait.start(m_focusWaitMs);
}

void FcitxSwitch::inputContextFocused()
{
    // Zero means no request waits. A CurrentIM signal for a later focus change, or a signal after
    // the timeout already served the request, does nothing.
    if (m_waiting == 0)
        return;
    // The signal arrives while the timer still runs; the timeout comes only after it has stopped.
    qCDebug(inputMethodLog, "fcitx5: %s",
            m_focusWait.isActive() ? "the input context has the focus" : "no focus signal came");
    const quint64 request = m_waiting;
    m_waiting = 0;
    // Stopping the timer keeps its timeout from handing the same request to activate a second
    // time.
    m_focusWait.stop();
    activate(request);
}

QDBusMessage FcitxSwitch::controllerCall(const QString& method) const
{
    return QDBusMessage::createMethodCall(FcitxService, ControllerPath, ControllerInterface,
                                          method);
}

void FcitxSwitch::activate(quint64 request)
{
    if (!current(request))
        return;
    qCDebug(inputMethodLog, "fcitx5: Activate");
    send(controllerCall(QStringLiteral("Activate")), AnswerTimeoutMs,
         [this](const QDBusMessage& reply) {
             if (isNotRunning(reply)) {
                 // Qt's module is loaded but fcitx5 does not run: no failure.
                 qCDebug(inputMethodLog, "fcitx5: not running");
                 return;
             }
             if (reply.type() == QDBusMessage::ErrorMessage) {
                 fail(QStringLiteral("fcitx5 did not switch on: ") + errorOf(reply));
                 return;
             }
             // An error reply to State has no arguments, so it counts as off and its error text
             // goes into the failure.
             send(controllerCall(QStringLiteral("State")), AnswerTimeoutMs,
                  [this](const QDBusMessage& state) {
                      const QList<QVariant> arguments = state.arguments();
                      qCDebug(inputMethodLog, "fcitx5: State %d",
                              arguments.isEmpty() ? -1 : arguments.constFirst().toInt());
                      if (arguments.isEmpty() || arguments.constFirst().toInt() != ActiveState)
                          fail(QStringLiteral("fcitx5 stayed off ") + errorOf(state));
                  });
         });
}
