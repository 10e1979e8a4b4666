#include "platform/IBusSwitch.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTimer>

using inputMethodChoice::Engine;
using namespace inputMethodCalls;

namespace {

const QString IBusService = QStringLiteral("org.freedesktop.IBus");
const QString IBusPath = QStringLiteral("/org/freedesktop/IBus");
const QString InputContextInterface = QStringLiteral("org.freedesktop.IBus.InputContext");
// IBus's PROP_STATE_CHECKED.
constexpr uint CheckedState = 1;

// The value of a Properties.Get reply, unwrapped from its variants (a
// property of type "v", such as GlobalEngine, comes in two).
QVariant propertyValue(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QVariant value = reply.arguments().constFirst();
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// IBus answers "no global engine" (before any was chosen) with this error;
// any other error means that IBus did not answer as it should.
bool isNoEngineYet(const QDBusMessage& reply)
{
    return reply.errorName() == u"org.freedesktop.DBus.Error.Failed";
}

} // namespace

IBusSwitch::IBusSwitch(const QDBusConnection& connection, bool ownsInputContext,
                       FailureReport reportFailure, QObject* parent)
    : InputMethodBackEnd(connection, std::move(reportFailure), parent)
    , m_ownsInputContext(ownsInputContext)
{
}

void IBusSwitch::switchOn(QWidget* box)
{
    const quint64 request = begin(box);
    // Qt's IBus module tells the daemon of the new focus right after the
    // box's focus-in handler; the calls go out after it, on the same
    // connection, so that the daemon sees them in that order.
    QTimer::singleShot(0, this, [this, request] { askGlobalEngine(request); });
}

std::optional<Engine> IBusSwitch::readEngine(const QDBusArgument& desc)
{
    // ("IBusEngineDesc", attachments a{sv}, name, long name, description,
    //  language, licence, author, icon, layout, rank u, …), the fields up to
    // the rank as every IBus 1.5 sends them. The rest is not read: IBus
    // lists a thousand engines, keyboard layouts mostly.
    if (desc.currentType() != QDBusArgument::StructureType ||
        !desc.currentSignature().startsWith(u"(sa{sv}ssssssssu"))
        return std::nullopt;
    QString texts[9];
    uint rank = 0;
    desc.beginStructure();
    desc >> texts[0];
    desc.beginMap();
    desc.endMap();
    for (int field = 1; field < 9; ++field)
        desc >> texts[field];
    desc >> rank;
    desc.endStructure();
    if (texts[0] != u"IBusEngineDesc")
        return std::nullopt;
    return Engine{texts[1], texts[4], rank};
}

QList<Engine> IBusSwitch::readEngines(const QDBusArgument& engines)
{
    QList<Engine> read;
    if (engines.currentType() != QDBusArgument::ArrayType)
        return read;
    engines.beginArray();
    while (!engines.atEnd()) {
        QDBusVariant item;
        engines >> item;
        const QVariant desc = item.variant();
        if (desc.canConvert<QDBusArgument>()) {
            if (const std::optional<Engine> engine = readEngine(desc.value<QDBusArgument>()))
                read << *engine;
        }
    }
    engines.endArray();
    return read;
}

QDBusMessage IBusSwitch::busCall(const QString& method) const
{
    return QDBusMessage::createMethodCall(IBusService, IBusPath, IBusService, method);
}

QDBusMessage IBusSwitch::busProperty(const QString& property) const
{
    return propertyGet(IBusService, IBusPath, IBusService, property);
}

void IBusSwitch::askGlobalEngine(quint64 request)
{
    if (!current(request))
        return;
    send(busProperty(QStringLiteral("GlobalEngine")), AnswerTimeoutMs,
         [this, request](const QDBusMessage& reply) {
             if (reply.type() == QDBusMessage::ErrorMessage && !isNoEngineYet(reply)) {
                 fail(QStringLiteral("IBus did not name its engine: ") + errorOf(reply));
                 return;
             }
             const QVariant desc = propertyValue(reply);
             std::optional<Engine> engine;
             if (desc.canConvert<QDBusArgument>())
                 engine = readEngine(desc.value<QDBusArgument>());
             chooseEngine(request, engine);
         });
}

void IBusSwitch::chooseEngine(quint64 request, const std::optional<Engine>& current)
{
    if (!this->current(request))
        return;
    qCDebug(inputMethodLog, "IBus: the engine is %s",
            current ? qUtf8Printable(current->name) : "none");
    if (current && inputMethodChoice::isJapaneseInputEngine(*current)) {
        activateHiragana(request);
        return;
    }
    const auto choose = [this, request, current] {
        const std::optional<QString> engine =
            inputMethodChoice::chooseJapaneseEngine(current, *m_japaneseEngines);
        if (!engine) {
            fail(QStringLiteral("IBus offers no Japanese input engine"));
            return;
        }
        setGlobalEngine(request, *engine);
    };
    if (m_japaneseEngines) {
        choose();
        return;
    }
    send(busProperty(QStringLiteral("Engines")), AnswerTimeoutMs,
         [this, choose](const QDBusMessage& reply) {
             const QVariant engines = propertyValue(reply);
             if (!engines.canConvert<QDBusArgument>()) {
                 fail(QStringLiteral("IBus did not list its engines: ") + errorOf(reply));
                 return;
             }
             QList<Engine> japanese = readEngines(engines.value<QDBusArgument>());
             japanese.removeIf([](const Engine& engine) {
                 return !inputMethodChoice::isJapaneseInputEngine(engine);
             });
             m_japaneseEngines = japanese;
             choose();
         });
}

void IBusSwitch::setGlobalEngine(quint64 request, const QString& engine)
{
    qCDebug(inputMethodLog, "IBus: SetGlobalEngine %s", qUtf8Printable(engine));
    QDBusMessage call = busCall(QStringLiteral("SetGlobalEngine"));
    call << engine;
    send(call, EngineStartTimeoutMs, [this, request, engine](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // The list may be out of date (an engine removed): ask again next time.
            m_japaneseEngines.reset();
            fail(QStringLiteral("IBus did not switch to %1: %2").arg(engine, errorOf(reply)));
            return;
        }
        activateHiragana(request);
    });
}

void IBusSwitch::activateHiragana(quint64 request)
{
    if (!m_ownsInputContext || !current(request))
        return;
    if (!m_inputContext.isEmpty()) {
        propertyActivate(request);
        return;
    }
    send(busProperty(QStringLiteral("CurrentInputContext")), AnswerTimeoutMs,
         [this, request](const QDBusMessage& reply) {
             m_inputContext = qvariant_cast<QDBusObjectPath>(propertyValue(reply)).path();
             if (m_inputContext.isEmpty()) {
                 fail(QStringLiteral("IBus named no input context: ") + errorOf(reply));
                 return;
             }
             propertyActivate(request);
         });
}

void IBusSwitch::propertyActivate(quint64 request)
{
    if (!current(request))
        return;
    qCDebug(inputMethodLog, "IBus: PropertyActivate on %s", qUtf8Printable(m_inputContext));
    QDBusMessage call = QDBusMessage::createMethodCall(
        IBusService, m_inputContext, InputContextInterface, QStringLiteral("PropertyActivate"));
    call << inputMethodChoice::hiraganaModeProperty() << CheckedState;
    send(call, AnswerTimeoutMs, [this](const QDBusMessage& answer) {
        if (answer.type() == QDBusMessage::ErrorMessage) {
            // The context may have gone: ask for it again next time.
            m_inputContext.clear();
            fail(QStringLiteral("IBus did not take hiragana input: ") + errorOf(answer));
        } else {
            qCDebug(inputMethodLog, "IBus: hiragana input on");
        }
    });
}
