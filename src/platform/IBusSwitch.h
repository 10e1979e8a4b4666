#pragma once

#include "platform/InputMethodBackEnd.h"
#include "system/inputMethodChoice.h"

#include <optional>

class QDBusArgument;

// Switches IBus to the user's Japanese engine, in hiragana input.
//
// On a connection to IBus's own bus: when the global engine is no Japanese
// input engine, SetGlobalEngine to the Japanese engine of the highest rank
// that IBus offers; then PropertyActivate("InputMode.Hiragana") on the
// program's input context (the one IBus names as current after the focus
// came, asked for once), since an engine such as Anthy starts in Latin
// input. IBus takes PropertyActivate only from the connection that created
// the input context: the program's input context is Qt's, made by Qt's IBus
// module on its connection named "QIBusProxy", so the switch sends its
// calls on that very connection (`ownsInputContext`), after the module's
// own FocusIn. On a connection of its own only the engine is switched.
class IBusSwitch : public InputMethodBackEnd {
    Q_OBJECT

public:
    IBusSwitch(const QDBusConnection& connection, bool ownsInputContext,
               FailureReport reportFailure, QObject* parent = nullptr);

    void switchOn(QWidget* box) override;

    // An IBusEngineDesc as IBus sends it; nothing when it is none.
    static std::optional<inputMethodChoice::Engine> readEngine(const QDBusArgument& desc);
    // The engines of the property Engines (an array of variants).
    static QList<inputMethodChoice::Engine> readEngines(const QDBusArgument& engines);

private:
    void askGlobalEngine(quint64 request);
    void chooseEngine(quint64 request, const std::optional<inputMethodChoice::Engine>& current);
    void setGlobalEngine(quint64 request, const QString& engine);
    void activateHiragana(quint64 request);
    void propertyActivate(quint64 request);

    QDBusMessage busCall(const QString& method) const;
    QDBusMessage busProperty(const QString& property) const;

    bool m_ownsInputContext;
    // The input context of Qt's module: one for the program, as long as the
    // connection lasts. Asked for once.
    QString m_inputContext;
    // The Japanese input engines IBus offers, asked for once.
    std::optional<QList<inputMethodChoice::Engine>> m_japaneseEngines;
};
