#pragma once

#include "platform/InputMethodSwitch.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class FcitxSwitch;
class IBusSwitch;
class QDBusConnection;
class QThread;

// The program's input-method switch: it finds the framework that is
// running and hands the request to that framework's switch.
//
// The framework is the one of the input-method module Qt loaded: Qt's IBus
// module keeps a connection named "QIBusProxy" to IBus's bus, Qt's fcitx5
// module one named "fcitx" to the session bus. Without either module (no
// QT_IM_MODULE, as on Wayland, where the compositor hands the keys to the
// input method) it is whichever answers: fcitx5 on the session bus, else
// IBus on the bus its address file names. With a module but without its
// framework, or with nothing running, nothing happens.
//
// Every call is asynchronous; the first failure of the run is logged, no
// later one.
class DBusInputMethodSwitch : public QObject, public InputMethodSwitch {
    Q_OBJECT

public:
    explicit DBusInputMethodSwitch(QObject* parent = nullptr);
    ~DBusInputMethodSwitch() override;

    void switchOn(QWidget* box) override;

private:
    void findFramework(QWidget* box);
    void openIBusBus(QWidget* box);
    // The framework's switch, made anew for a connection other than the
    // one it talks over (a module reconnects to a restarted framework under
    // the old name); `fromQtModule` says whether the connection is that of
    // Qt's input-method module.
    template <typename FrameworkSwitch>
    InputMethodSwitch& over(std::unique_ptr<FrameworkSwitch>& kept,
                            const QDBusConnection& connection, bool fromQtModule);
    void reportFailure(const QString& what);

    std::unique_ptr<IBusSwitch> m_ibus;
    std::unique_ptr<FcitxSwitch> m_fcitx;
    // Where IBus writes the address of its bus, once known.
    QString m_ibusAddressFile;
    // Opens the program's own connection to IBus's bus, while it does.
    std::unique_ptr<QThread> m_opener;
    bool m_failureLogged = false;
};
