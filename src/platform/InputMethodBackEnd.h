#pragma once

#include "platform/InputMethodSwitch.h"

#include <QDBusConnection>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QDBusMessage;

// What the input-method switch does, for debugging
// (QT_LOGGING_RULES="quorvin.inputmethod.debug=true"), and its failure.
Q_DECLARE_LOGGING_CATEGORY(inputMethodLog)

// What the switches of the input-method frameworks share: the request they
// work on (the box that got the focus), the calls they send over their
// connection and the one place where a failure is reported. Each framework's
// switch is an InputMethodSwitch of its own.
class InputMethodBackEnd : public QObject, public InputMethodSwitch {
    Q_OBJECT

public:
    using FailureReport = std::function<void(const QString& what)>;

    InputMethodBackEnd(const QDBusConnection& connection, FailureReport reportFailure,
                       QObject* parent = nullptr);

    // Whether this switch talks over that connection: the same name, and the
    // same connection still open (a module that reconnects to a restarted
    // framework opens a new one under the old name).
    bool talksOver(const QDBusConnection& connection) const;

protected:
    // Starts a request for the box and returns its number. A newer request
    // makes the older ones stale.
    quint64 begin(QWidget* box);
    // Whether the request is the newest and its box still has the focus: a
    // switch meant for a box that lost it would reach another program.
    bool current(quint64 request) const;

    // Sends the call and hands its reply, or an error reply when there is
    // none within the time given, to `done` on this object's thread. The
    // call starts no service that does not run.
    void send(const QDBusMessage& call, int timeoutMs,
              std::function<void(const QDBusMessage& reply)> done);

    void fail(const QString& what) const;

    QDBusConnection m_connection;

private:
    FailureReport m_reportFailure;
    QPointer<QWidget> m_box;
    quint64 m_request = 0;
};

namespace inputMethodCalls {

// Times to wait for an answer: a plain question, and the start of an
// input method, which may launch its engine first.
inline constexpr int AnswerTimeoutMs = 2000;
inline constexpr int EngineStartTimeoutMs = 15000;

// org.freedesktop.DBus.Properties.Get of a property of the object.
QDBusMessage propertyGet(const QString& service, const QString& path, const QString& interface,
                         const QString& property);

// The error of a reply, or the empty text when it is a good one.
QString errorOf(const QDBusMessage& reply);

// Sends the call over the connection and hands its reply, or an error
// reply when there is none within the time given, to `done` on the
// context's thread (nothing once the context is gone). The call starts no
// service that does not run (the session bus would start fcitx5 from its
// service file).
void send(const QDBusConnection& connection, const QDBusMessage& call, int timeoutMs,
          QObject* context, std::function<void(const QDBusMessage& reply)> done);

} // namespace inputMethodCalls
