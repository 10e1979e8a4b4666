#pragma once

#include <QList>
#include <QString>

#include <optional>

// The rules behind switching Japanese input on, free of D-Bus: which
// input-method framework to talk to, which IBus engine is the user's
// Japanese one, and where IBus keeps the address of its bus.
namespace inputMethodChoice {

enum class Framework { None, IBus, Fcitx5 };

// The framework of the input-method module Qt loads, named as QT_IM_MODULE
// names it ("ibus", "fcitx", "fcitx5"; any letter case). None for another
// module or none at all.
Framework frameworkOfModule(const QString& module);

// What IBus tells of one of its engines.
struct Engine {
    QString name;     // "anthy", "mozc-jp", "xkb:jp::jpn"
    QString language; // "ja"
    unsigned rank = 0;

    friend bool operator==(const Engine&, const Engine&) = default;
};

// An engine that turns typed keys into Japanese: its language is Japanese
// and it is no keyboard layout (IBus names those "xkb:…").
bool isJapaneseInputEngine(const Engine& engine);

// The engine to switch to: the current one when it already is a Japanese
// input engine, else the Japanese input engine of the highest rank that
// IBus offers (the first of them on a tie), else none.
std::optional<QString> chooseJapaneseEngine(const std::optional<Engine>& current,
                                            const QList<Engine>& offered);

// IBus's name of the property that puts an engine into hiragana input.
QString hiraganaModeProperty();

// The file in which ibus-daemon writes the address of its bus:
// IBUS_ADDRESS_FILE when that is set, else
// <config folder>/ibus/bus/<machine id>-<host>-<display number> for the X
// display named by DISPLAY (":0", "host:1.0"), or for "wayland-0" when
// there is no DISPLAY but a WAYLAND_DISPLAY.
QString ibusAddressFile(const QString& addressFileVariable, const QString& configFolder,
                        const QString& machineId, const QString& display,
                        const QString& waylandDisplay);

// The bus address that such a file gives (its IBUS_ADDRESS= line), or
// nothing when it names none.
std::optional<QString> ibusAddressIn(const QByteArray& fileContents);

} // namespace inputMethodChoice
