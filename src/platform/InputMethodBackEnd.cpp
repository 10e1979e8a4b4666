/*
 * Holds what the framework switches share. Each begin raises the request number, so current is
 * true only for the newest request while its box still has the focus. send wraps an asynchronous
 * call in a watcher owned by the context object.
 */
#include "platform/InputMethodBackEnd.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

Q_LOGGING_CATEGORY(inputMethodLog, "quorvin.inputmethod", QtWarningMsg)

InputMethodBackEnd::InputMethodBackEnd(const QDBusConnection& connection,
                                       FailureReport reportFailure, QObject* parent)
    : QObject(parent)
    , m_connection(connection)
    , m_reportFailure(std::move(reportFailure))
{
}

bool InputMethodBackEnd::talksOver(const QDBusConnection& connection) const
{
    // A reconnection under the same name gets a new unique name from the bus, so comparing
    // baseService tells the two connections apart.
    return m_connection.isConnected() && m_connection.name() == connection.name() &&
           m_connection.baseService() == connection.baseService();
}

quint64 InputMethodBackEnd::begin(QWidget* box)
{
    m_box = box;
    // The pre-increment makes the first request 1, so 0 never numbers a request.
    return ++m_request;
}

bool InputMethodBackEnd::current(quint64 request) const
{
    // m_box is a QPointer, so a deleted box reads as null and makes the request stale.
    return request == m_request && m_box && m_box->hasFocus();
}

void InputMethodBackEnd::send(const QDBusMessage& call, int timeoutMs,
                              std::function<void(const QDBusMessage&)> done)
{
    inputMethodCalls::send(m_connection, call, timeoutMs, this, std::move(done));
}

void InputMethodBackEnd::fail(const QString& what) const
{
    if (m_reportFailure)
        m_reportFailure(what);
}

namespace inputMethodCalls {

QDBusMessage propertyGet(const QString& service, const QString& path, const QString& interface,
                         const QString& property)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << interface << property;
    return call;
}

void send(const QDBusConnection& connection, const QDBusMessage& call, int timeoutMs,
          QObject* context, std::function<void(const QDBusMessage&)> done)
{
    QDBusMessage message = call;
    message.setAutoStartService(false);
    // The watcher is parented to the context, so it dies with the context and `done` never runs.
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(message, timeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, done = std::move(done)] {
                         // deleteLater defers the deletion, so watcher->reply() on the next line
                         // is still valid.
                         watcher->deleteLater();
                         done(watcher->reply());
                     });
}

QString errorOf(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return {};
    const QString message = reply.errorMessage();
    // The result is the error name alone when there is no message, else "name: message".
    return message.isEmpty() ? reply.errorName()
                             : reply.errorName() + QStringLiteral(": ") + message;
}

} // namespace inputMethodCalls
