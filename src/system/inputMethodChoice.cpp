/*
 * Pure rules for switching Japanese input on. They pick a framework from the module name, choose
 * an IBus engine by language and rank, and find the IBus address file from environment values and
 * read the address out of it. No state is kept, so the functions may be called in any order.
 */
#include "system/inputMethodChoice.h"

#include <QByteArrayView>

namespace inputMethodChoice {

Framework frameworkOfModule(const QString& module)
{
    // Blanks and letter case are dropped before comparing; "fcitx" also counts as Fcitx5.
    const QString name = module.trimmed().toLower();
    if (name == u"ibus")
        return Framework::IBus;
    if (name == u"fcitx" || name == u"fcitx5")
        return Framework::Fcitx5;
    return Framework::None;
}

bool isJapaneseInputEngine(const Engine& engine)
{
    // Languages come as "ja" or, from some engines, as a locale "ja_JP".
    const bool japanese = engine.language == u"ja" || engine.language.startsWith(u"ja_") ||
                          engine.language.startsWith(u"ja-");
    // A Japanese keyboard layout such as "xkb:jp::jpn" is not an input engine, and neither is an
    // engine with no name.
    return japanese && !engine.name.isEmpty() && !engine.name.startsWith(u"xkb:");
}

std::optional<QString> chooseJapaneseEngine(const std::optional<Engine>& current,
                                            const QList<Engine>& offered)
{
    // A current Japanese engine wins without looking at what is offered.
    if (current && isJapaneseInputEngine(*current))
        return current->name;
    const Engine* best = nullptr;
    for (const Engine& engine : offered) {
        // Only a strictly higher rank replaces best, so the first of equal ranks stays.
        if (isJapaneseInputEngine(engine) && (!best || engine.rank > best->rank))
            best = &engine;
    }
    if (!best)
        return std::nullopt;
    return best->name;
}

QString hiraganaModeProperty()
{
    return QStringLiteral("InputMode.Hiragana");
}

QString ibusAddressFile(const QString& addressFileVariable, const QString& configFolder,
                        const QString& machineId, const QString& display,
                        const QString& waylandDisplay)
{
    // A set IBUS_ADDRESS_FILE is used as it is.
    if (!addressFileVariable.isEmpty())
        return addressFileVariable;
    QString host = QStringLiteral("unix");
    QString number;
    if (!display.isEmpty()) {
        // "host:number.screen"; the screen does not count.
        const qsizetype colon = display.indexOf(u':');
        if (colon > 0)
            host = display.left(colon);
        number = display.mid(colon + 1);
        const qsizetype dot = number.indexOf(u'.');
        if (dot >= 0)
            number.truncate(dot);
    } else {
        // Without DISPLAY, the Wayland display name stands in for the number, "wayland-0" when
        // that is empty too.
        number = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
    }
    return configFolder + QStringLiteral("/ibus/bus/") + machineId + u'-' + host + u'-' + number;
}

std::optional<QString> ibusAddressIn(const QByteArray& fileContents)
{
    constexpr QByteArrayView key = "IBUS_ADDRESS=";
    std::optional<QString> address;
    // Lines are trimmed, so "\r" endings still match. A key with nothing after it is skipped, and
    // a later matching line replaces an earlier one.
    for (const QByteArray& line : fileContents.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith(key) && trimmed.size() > key.size())
            address = QString::fromUtf8(trimmed.mid(key.size()));
    }
    return address;
}

} // namespace inputMethodChoice
