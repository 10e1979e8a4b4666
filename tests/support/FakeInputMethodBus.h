#pragma once

#include <QDBusConnection>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QStringList>

#include <memory>
#include <optional>

// Stand-ins for IBus's daemon and fcitx5's controller, served in the test
// process over a peer-to-peer D-Bus connection, so that the switches'
// calls and the answers go through real D-Bus messages. Each records the
// calls it gets as lines: "Get GlobalEngine", "SetGlobalEngine anthy",
// "PropertyActivate /org/freedesktop/IBus/InputContext_7 InputMode.Hiragana 1",
// "Activate", "State".

// What IBus tells of an engine.
struct FakeEngine {
    QString name;
    QString language;
    uint rank = 0;
};

class FakeIBus : public QDBusVirtualObject {
public:
    static QString inputContextPath()
    {
        return QStringLiteral("/org/freedesktop/IBus/InputContext_7");
    }

    // The global engine; none until one is set.
    std::optional<QString> globalEngine;
    QList<FakeEngine> engines;
    // Errors to answer with instead.
    bool refuseSetGlobalEngine = false;
    bool refusePropertyActivate = false;

    QStringList calls;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QVariant engineDesc(const QString& name) const;
};

class FakeFcitx : public QDBusVirtualObject {
public:
    // What State() answers: 0 no input context, 1 inactive, 2 active; and
    // whether Activate() fails instead.
    int state = 2;
    bool refuseActivate = false;
    // Answers as the session bus does for a service that does not run (the
    // switch's calls may not start it).
    bool notRunning = false;

    QStringList calls;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
};

// A peer-to-peer bus serving one of the stand-ins: the client connection
// (given the name a switch looks for, such as "QIBusProxy") and the
// server's end of it.
class FakeInputMethodBus {
public:
    // Serves the object at its path (and below) on a new server, and
    // connects a client named `connectionName` to it. `ready()` is false
    // when that did not work.
    FakeInputMethodBus(QDBusVirtualObject& object, const QString& path,
                       const QString& connectionName);
    ~FakeInputMethodBus();

    bool ready() const;
    QDBusConnection client() const;
    // Sends a signal from the server's end, as the framework sends one to
    // the connection that owns an input context.
    bool sendSignal(const QString& path, const QString& interface, const QString& name,
                    const QVariantList& arguments);

private:
    QDBusServer m_server;
    std::optional<QDBusConnection> m_serverEnd;
    QString m_name;
};
