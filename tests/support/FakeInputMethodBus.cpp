/*
 * Serves a fake input-method framework over a private D-Bus connection inside the test process.
 * FakeInputMethodBus starts a QDBusServer on a socket in /tmp and connects a client under the
 * given name. Once the server sees that client, it registers the fake on its end at the path and
 * all paths below it. Each message the client sends then reaches the fake's handleMessage, which
 * appends a line to calls and sends one reply: a success, with or without a value, or a Failed
 * error, chosen by the member and the fake's public flags.
 */
#include "support/FakeInputMethodBus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>

namespace {

const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QVariant inVariant(const QVariant& value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

QDBusMessage failed(const QDBusMessage& message, const QString& text)
{
    return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), text);
}

} // namespace

QString FakeIBus::introspect(const QString&) const
{
    return {};
}

QVariant FakeIBus::engineDesc(const QString& name) const
{
    // An engine that is not in engines gets a default description with language en and rank 0.
    // When several engines share the name, the last one wins, because the loop does not stop at a
    // match.
    FakeEngine engine{name, QStringLiteral("en"), 0};
    for (const FakeEngine& offered : engines) {
        if (offered.name == name)
            engine = offered;
    }
    // The fields of an IBusEngineDesc as IBus 1.5 sends it.
    QDBusArgument desc;
    desc.beginStructure();
    desc << QStringLiteral("IBusEngineDesc") << QVariantMap() << engine.name << engine.name
         << QString() << engine.language << QStringLiteral("GPL") << QString() << QString()
         << QStringLiteral("default") << engine.rank << QString() << QString() << QString()
         << QString() << QString() << QString() << QString() << QStringLiteral("InputMode");
    desc.endStructure();
    return QVariant::fromValue(desc);
}

bool FakeIBus::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QList<QVariant> arguments = message.arguments();
    const QString member = message.member();
    // Starts as a success reply with no arguments; the branches below replace it when they answer
    // with a value or an error.
    QDBusMessage reply = message.createReply();
    if (message.interface() == PropertiesInterface && member == u"Get") {
        // Get's arguments are the interface name and then the property name, so the property is
        // argument 1.
        const QString property = arguments.value(1).toString();
        calls << QStringLiteral("Get ") + property;
        if (property == u"GlobalEngine") {
            // A property of type "v": a variant in the variant of Get.
            reply = globalEngine
                        ? message.createReply(inVariant(inVariant(engineDesc(*globalEngine))))
                        : failed(message, QStringLiteral("No global engine."));
        } else if (property == u"Engines") {
            // An array of variants, each holding one engine's description in the order of engines,
            // and the whole array is wrapped once more as Get's value.
            QDBusArgument list;
            list.beginArray(QMetaType::fromType<QDBusVariant>());
            for (const FakeEngine& engine : engines)
                list << QDBusVariant(engineDesc(engine.name));
            list.endArray();
            reply = message.createReply(inVariant(QVariant::fromValue(list)));
        } else if (property == u"CurrentInputContext") {
            reply = message.createReply(
                inVariant(QVariant::fromValue(QDBusObjectPath(inputContextPath()))));
        } else {
            reply = failed(message, QStringLiteral("No such property."));
        }
    } else if (member == u"SetGlobalEngine") {
        const QString engine = arguments.value(0).toString();
        calls << QStringLiteral("SetGlobalEngine ") + engine;
        // The call is recorded whether or not it is refused; on refusal, globalEngine keeps its
        // old value.
        if (refuseSetGlobalEngine)
            reply = failed(message, QStringLiteral("Cannot find engine."));
        else
            globalEngine = engine;
    } else if (member == u"PropertyActivate") {
        // Records the object path the call was sent to, then the property name and the state as a
        // number.
        calls << QStringLiteral("PropertyActivate %1 %2 %3")
                     .arg(message.path(), arguments.value(0).toString(),
                          QString::number(arguments.value(1).toUInt()));
        if (refusePropertyActivate)
            reply = failed(message, QStringLiteral("The connection is not the owner."));
    } else {
        // Any other member is recorded by its name alone and answered with an error.
        calls << member;
        reply = failed(message, QStringLiteral("No such method."));
    }
    connection.send(reply);
    return true;
}

QString FakeFcitx::introspect(const QString&) const
{
    return {};
}

bool FakeFcitx::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString member = message.member();
    calls << member;
    QDBusMessage reply = message.createReply();
    // notRunning answers every call with the bus's no-owner error and is checked before the
    // member, though the call has already been recorded above.
    if (notRunning) {
        reply =
            message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
                                     QStringLiteral("Name \"org.fcitx.Fcitx5\" does not exist"));
    } else if (member == u"Activate") {
        if (refuseActivate)
            reply = failed(message, QStringLiteral("Cannot activate."));
    } else if (member == u"State") {
        reply = message.createReply(QVariant(state));
    } else {
        reply = failed(message, QStringLiteral("No such method."));
    }
    connection.send(reply);
    return true;
}

FakeInputMethodBus::FakeInputMethodBus(QDBusVirtualObject& object, const QString& path,
                                       const QString& connectionName)
    : m_server(QStringLiteral("unix:tmpdir=/tmp"))
    , m_name(connectionName)
{
    // The lambda keeps object by reference, so object must outlive this bus; path is copied.
    QObject::connect(&m_server, &QDBusServer::newConnection, &m_server,
                     [this, &object, path](const QDBusConnection& connection) {
                         m_serverEnd = connection;
                         // SubPath also delivers messages sent to paths below path.
                         m_serverEnd->registerVirtualObject(path, &object,
                                                            QDBusConnection::SubPath);
                     });
    QDBusConnection::connectToPeer(m_server.address(), m_name);
    // The server hears of the client on this thread: wait until it has.
    const QDeadlineTimer deadline(5000);
    // Pumps events in slices of at most 10 ms for up to 5 seconds. If the server never sees the
    // client, m_serverEnd stays empty, ready() is false and sendSignal returns false.
    while (!m_serverEnd && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

FakeInputMethodBus::~FakeInputMethodBus()
{
    QDBusConnection::disconnectFromPeer(m_name);
}

bool FakeInputMethodBus::ready() const
{
    // True only when the server has taken the client and the client is still connected.
    return m_serverEnd && client().isConnected();
}

QDBusConnection FakeInputMethodBus::client() const
{
    // Looks up the connection that connectToPeer registered under m_name instead of holding a copy
    // of it.
    return QDBusConnection(m_name);
}

bool FakeInputMethodBus::sendSignal(const QString& path, const QString& interface,
                                    const QString& name, const QVariantList& arguments)
{
    // With no server end the client never connected, so there is nothing to send from.
    if (!m_serverEnd)
        return false;
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    return m_serverEnd->send(signal);
}
