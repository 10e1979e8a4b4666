#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Runs work that grows with the text once the text (or the selection) has
// rested: each restart() puts the work off until nothing happened for
// 0.3 s, so it runs when the user pauses, never on each keystroke.
class RestTimer : public QObject {
public:
    static constexpr int RestMs = 300;

    RestTimer(std::function<void()> work, QObject* parent);

    // Something changed: the work runs 0.3 s from now, unless something
    // changes again before.
    void restart();
    // The work is done, or no longer wanted: nothing runs.
    void stop();

private:
    QTimer m_timer;
};
