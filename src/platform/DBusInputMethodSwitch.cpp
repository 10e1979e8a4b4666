#include "platform/DBusInputMethodSwitch.h"

#include "platform/FcitxSwitch.h"
#include "platform/IBusSwitch.h"
#include "platform/InputMethodBackEnd.h"
#include "system/inputMethodChoice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// The connections of Qt's input-method modules, by the names they give
// them, and the program's own connection to IBus's bus.
const QString QtIBusConnection = QStringLiteral("QIBusProxy");
const QString QtFcitxConnection = QStringLiteral("fcitx");
const QString OwnIBusConnection = QStringLiteral("quorvin-ibus");

// The file in which IBus writes the address of its bus, for this display.
QString ibusAddressFile()
{
    return inputMethodChoice::ibusAddressFile(
        qEnvironmentVariable("IBUS_ADDRESS_FILE"),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QString::fromLatin1(QDBusConnection::localMachineId()), qEnvironmentVariable("DISPLAY"),
        qEnvironmentVariable("WAYLAND_DISPLAY"));
}

// The address of IBus's bus: IBUS_ADDRESS, else the one its address file
// names (a small local file).
std::optional<QString> ibusAddress(const QString& addressFile)
{
    const QString variable = qEnvironmentVariable("IBUS_ADDRESS");
    if (!variable.isEmpty())
        return variable;
    QFile file(addressFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return inputMethodChoice::ibusAddressIn(file.read(4096));
}

} // namespace

DBusInputMethodSwitch::DBusInputMethodSwitch(QObject* parent)
    : QObject(parent)
{
}

DBusInputMethodSwitch::~DBusInputMethodSwitch()
{
    // A connection being opened finishes first; the thread must not outlive
    // this object.
    if (m_opener)
        m_opener->wait();
}

void DBusInputMethodSwitch::switchOn(QWidget* box)
{
    if (const QDBusConnection module(QtIBusConnection); module.isConnected()) {
        over(m_ibus, module, true).switchOn(box);
        return;
    }
    if (const QDBusConnection module(QtFcitxConnection); module.isConnected()) {
        over(m_fcitx, module, true).switchOn(box);
        return;
    }
    // A module whose framework does not run (yet) takes the keys all the
    // same, so switching another framework on would not reach the box.
    if (inputMethodChoice::frameworkOfModule(qEnvironmentVariable("QT_IM_MODULE")) !=
        inputMethodChoice::Framework::None)
        return;
    findFramework(box);
}

void DBusInputMethodSwitch::findFramework(QWidget* box)
{
    // Without an address Qt D-Bus would launch a session bus of its own.
    QDBusConnection session = qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
                                  ? QDBusConnection(QString())
                                  : QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        openIBusBus(box);
        return;
    }
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    question << QStringLiteral("org.fcitx.Fcitx5");
    inputMethodCalls::send(
        session, question, inputMethodCalls::AnswerTimeoutMs, this,
        [this, session, box = QPointer<QWidget>(box)](const QDBusMessage& reply) {
            if (!box || !box->hasFocus())
                return;
            const QList<QVariant> answer = reply.arguments();
            if (!answer.isEmpty() && answer.constFirst().toBool())
                over(m_fcitx, session, false).switchOn(box);
            else
                openIBusBus(box);
        });
}

void DBusInputMethodSwitch::openIBusBus(QWidget* box)
{
    if (const QDBusConnection own(OwnIBusConnection); own.isConnected()) {
        over(m_ibus, own, false).switchOn(box);
        return;
    }
    if (m_opener)
        return;
    if (m_ibusAddressFile.isEmpty())
        m_ibusAddressFile = ibusAddressFile();
    const std::optional<QString> address = ibusAddress(m_ibusAddressFile);
    if (!address)
        return;
    // Connecting waits for the bus to answer: not on the user interface's
    // thread. A connection that has closed is dropped first.
    m_opener.reset(QThread::create([address = *address] {
        QDBusConnection::disconnectFromBus(OwnIBusConnection);
        QDBusConnection::connectToBus(address, OwnIBusConnection);
    }));
    connect(m_opener.get(), &QThread::finished, this, [this, box = QPointer<QWidget>(box)] {
        m_opener.release()->deleteLater();
        const QDBusConnection own(OwnIBusConnection);
        if (own.isConnected() && box && box->hasFocus())
            over(m_ibus, own, false).switchOn(box);
    });
    m_opener->start();
}

template <typename FrameworkSwitch>
InputMethodSwitch& DBusInputMethodSwitch::over(std::unique_ptr<FrameworkSwitch>& kept,
                                               const QDBusConnection& connection, bool fromQtModule)
{
    if (!kept || !kept->talksOver(connection))
        kept = std::make_unique<FrameworkSwitch>(
            connection, fromQtModule, [this](const QString& what) { reportFailure(what); });
    return *kept;
}

void DBusInputMethodSwitch::reportFailure(const QString& what)
{
    if (m_failureLogged)
        return;
    m_failureLogged = true;
    qCWarning(inputMethodLog, "Japanese input was not switched on: %s", qUtf8Printable(what));
}
