#pragma once

#include "platform/InputMethodBackEnd.h"

#include <QTimer>

// Switches fcitx5 on: Activate() on its controller, then State() must say
// 2 (active).
//
// fcitx5 acts on the input context that most recently had the focus, so
// the call must reach it after the box's own input context has told fcitx5
// of the focus; sent earlier it would switch on the program that had the
// focus before. On the connection of Qt's fcitx5 module (`fromQtModule`,
// the session-bus connection it names "fcitx") the switch waits for the
// CurrentIM signal that fcitx5 sends to an input context as it gets the
// focus, and sends its calls on that connection after the module's own.
// A signal that does not come (the input context already had the focus in
// fcitx5) is waited for a short time only. On another connection the calls
// go out a moment after the focus-in.
class FcitxSwitch : public InputMethodBackEnd {
    Q_OBJECT

public:
    // How long to wait for fcitx5 to see the focus, in milliseconds.
    static constexpr int FocusWaitMs = 300;

    FcitxSwitch(const QDBusConnection& connection, bool fromQtModule, FailureReport reportFailure,
                int focusWaitMs = FocusWaitMs, QObject* parent = nullptr);

    void switchOn(QWidget* box) override;

private slots:
    void inputContextFocused();

private:
    void activate(quint64 request);

    QDBusMessage controllerCall(const QString& method) const;

    bool m_fromQtModule;
    int m_focusWaitMs;
    bool m_watchingFocus = false;
    // The request that waits for the focus to reach fcitx5, if any.
    quint64 m_waiting = 0;
    QTimer m_focusWait;
};
