/*
 * Checks the functions that pick a Japanese input engine and reach the IBus daemon: which input
 * framework a module name means, whether an engine counts as Japanese, which engine to switch to,
 * the property that selects hiragana, where the IBus address file lives and how the address is
 * read from it. Every input comes as an argument, so no running framework or application is
 * needed.
 */
#include "system/inputMethodChoice.h"

#include <QTest>

using namespace inputMethodChoice;

// Registered so Framework and Engine values can be data columns and QFETCH can read them back.
Q_DECLARE_METATYPE(inputMethodChoice::Framework)
Q_DECLARE_METATYPE(inputMethodChoice::Engine)

namespace {

// Each Engine is a name, a language and a rank; Anthy and Kkc share the top rank, 99, which the
// tie row relies on.
const Engine Anthy{QStringLiteral("anthy"), QStringLiteral("ja"), 99};
const Engine Mozc{QStringLiteral("mozc-jp"), QStringLiteral("ja"), 80};
const Engine Kkc{QStringLiteral("kkc"), QStringLiteral("ja"), 99};
const Engine JapaneseLayout{QStringLiteral("xkb:jp::jpn"), QStringLiteral("ja"), 50};
const Engine UsLayout{QStringLiteral("xkb:us::eng"), QStringLiteral("en"), 50};
const Engine Pinyin{QStringLiteral("libpinyin"), QStringLiteral("zh_CN"), 100};

} // namespace

class tst_inputMethodChoice : public QObject {
    Q_OBJECT

private slots:
    void frameworkOfModule_data();
    void frameworkOfModule();
    void japaneseInputEngines_data();
    void japaneseInputEngines();
    void chooseJapaneseEngine_data();
    void chooseJapaneseEngine();
    void hiraganaModeProperty();
    void ibusAddressFile_data();
    void ibusAddressFile();
    void ibusAddressIn_data();
    void ibusAddressIn();
};

// Matching ignores letter case and surrounding blanks but is otherwise exact, so "ibus-portal" is
// not IBus; both "fcitx" and "fcitx5" mean Fcitx5, and uim, xim, compose and the empty name mean
// none.
void tst_inputMethodChoice::frameworkOfModule_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<Framework>("framework");

    QTest::newRow("ibus") << "ibus" << Framework::IBus;
    QTest::newRow("IBus, any case") << "IBus" << Framework::IBus;
    QTest::newRow("fcitx") << "fcitx" << Framework::Fcitx5;
    QTest::newRow("fcitx5") << "fcitx5" << Framework::Fcitx5;
    QTest::newRow("blanks around") << " fcitx \n" << Framework::Fcitx5;
    QTest::newRow("none set") << "" << Framework::None;
    QTest::newRow("compose") << "compose" << Framework::None;
    QTest::newRow("xim") << "xim" << Framework::None;
    QTest::newRow("uim") << "uim" << Framework::None;
    QTest::newRow("a name containing ibus") << "ibus-portal" << Framework::None;
}

void tst_inputMethodChoice::frameworkOfModule()
{
    QFETCH(QString, module);
    QFETCH(Framework, framework);

    QCOMPARE(inputMethodChoice::frameworkOfModule(module), framework);
}

// A Japanese engine needs a name and a language of ja, ja_… or ja-…; "jam" and "jv" do not count,
// and neither does the keyboard layout xkb:jp::jpn, even though its language is ja.
void tst_inputMethodChoice::japaneseInputEngines_data()
{
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<bool>("japanese");

    QTest::newRow("anthy") << Anthy << true;
    QTest::newRow("mozc-jp") << Mozc << true;
    QTest::newRow("locale ja_JP") << Engine{QStringLiteral("skk"), QStringLiteral("ja_JP"), 0}
                                  << true;
    QTest::newRow("locale ja-JP") << Engine{QStringLiteral("skk"), QStringLiteral("ja-JP"), 0}
                                  << true;
    QTest::newRow("Japanese keyboard layout") << JapaneseLayout << false;
    QTest::newRow("US layout") << UsLayout << false;
    QTest::newRow("Chinese") << Pinyin << false;
    QTest::newRow("Javanese jv") << Engine{QStringLiteral("jv"), QStringLiteral("jv"), 0} << false;
    QTest::newRow("language jam, not ja")
        << Engine{QStringLiteral("x"), QStringLiteral("jam"), 0} << false;
    QTest::newRow("no name") << Engine{QString(), QStringLiteral("ja"), 99} << false;
}

void tst_inputMethodChoice::japaneseInputEngines()
{
    QFETCH(Engine, engine);
    QFETCH(bool, japanese);

    QCOMPARE(isJapaneseInputEngine(engine), japanese);
}

// A current Japanese engine is kept even when it is not offered; otherwise the highest-ranked
// Japanese engine offered is chosen, the first of them on a tie, and no name is given when none is
// offered.
void tst_inputMethodChoice::chooseJapaneseEngine_data()
{
    QTest::addColumn<std::optional<Engine>>("current");
    QTest::addColumn<QList<Engine>>("offered");
    QTest::addColumn<std::optional<QString>>("chosen");

    const std::optional<Engine> none;
    const std::optional<QString> nothing;
    const auto name = [](const char* text) {
        return std::optional<QString>(QString::fromUtf8(text));
    };

    QTest::newRow("current Japanese engine stays")
        << std::optional<Engine>(Mozc) << QList<Engine>{UsLayout, Anthy, Mozc} << name("mozc-jp");
    QTest::newRow("current one stays even when not offered")
        << std::optional<Engine>(Mozc) << QList<Engine>{} << name("mozc-jp");
    // The current engine is only a layout, so the choice moves on to the one Japanese engine
    // offered.
    QTest::newRow("from a layout to the Japanese engine")
        << std::optional<Engine>(JapaneseLayout)
        << QList<Engine>{UsLayout, JapaneseLayout, Mozc, Pinyin} << name("mozc-jp");
    QTest::newRow("highest rank wins")
        << std::optional<Engine>(UsLayout) << QList<Engine>{Mozc, Anthy, Pinyin} << name("anthy");
    // Mozc ranks 80, Kkc and Anthy 99; Kkc comes first of the two, so kkc is chosen.
    QTest::newRow("first of the highest on a tie")
        << none << QList<Engine>{Mozc, Kkc, Anthy} << name("kkc");
    QTest::newRow("no engine yet") << none << QList<Engine>{UsLayout, Anthy} << name("anthy");
    QTest::newRow("no Japanese input engine offered")
        << std::optional<Engine>(UsLayout) << QList<Engine>{UsLayout, JapaneseLayout, Pinyin}
        << nothing;
    QTest::newRow("nothing offered") << none << QList<Engine>{} << nothing;
}

void tst_inputMethodChoice::chooseJapaneseEngine()
{
    QFETCH(std::optional<Engine>, current);
    QFETCH(QList<Engine>, offered);
    QFETCH(std::optional<QString>, chosen);

    QCOMPARE(inputMethodChoice::chooseJapaneseEngine(current, offered), chosen);
}

void tst_inputMethodChoice::hiraganaModeProperty()
{
    QCOMPARE(inputMethodChoice::hiraganaModeProperty(), QStringLiteral("InputMode.Hiragana"));
}

// The file is the config folder's ibus/bus/ followed by the machine id, the display host (unix
// when empty) and the display number, joined by dashes; the screen after the dot is dropped, so
// ":1.0" gives "-unix-1".
void tst_inputMethodChoice::ibusAddressFile_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("file");

    const QString bus = QStringLiteral("/home/u/.config/ibus/bus/");
    QTest::newRow(":0") << ""
                        << ":0"
                        << "" << bus + QStringLiteral("0123abcd-unix-0");
    QTest::newRow(":1.0 screen ignored") << ""
                                         << ":1.0"
                                         << "" << bus + QStringLiteral("0123abcd-unix-1");
    QTest::newRow("host:12.1") << ""
                               << "host:12.1"
                               << "" << bus + QStringLiteral("0123abcd-host-12");
    // An X display wins over Wayland; the Wayland name is used only when there is no display, and
    // wayland-0 when there is neither.
    QTest::newRow("X before Wayland") << ""
                                      << ":3"
                                      << "wayland-1" << bus + QStringLiteral("0123abcd-unix-3");
    QTest::newRow("Wayland alone")
        << ""
        << ""
        << "wayland-1" << bus + QStringLiteral("0123abcd-unix-wayland-1");
    QTest::newRow("neither") << ""
                             << ""
                             << "" << bus + QStringLiteral("0123abcd-unix-wayland-0");
    // A set IBUS_ADDRESS_FILE is returned as given, whatever the display.
    QTest::newRow("IBUS_ADDRESS_FILE wins") << "/run/ibus-address"
                                            << ":0"
                                            << ""
                                            << "/run/ibus-address";
}

void tst_inputMethodChoice::ibusAddressFile()
{
    QFETCH(QString, variable);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, file);

    QCOMPARE(inputMethodChoice::ibusAddressFile(variable, QStringLiteral("/home/u/.config"),
                                                QStringLiteral("0123abcd"), display, wayland),
             file);
}

// The address is the value of a line starting with IBUS_ADDRESS=; commented lines do not count, a
// trailing CR is dropped, the last line needs no line end, and an empty value or an empty file
// gives no address.
void tst_inputMethodChoice::ibusAddressIn_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<std::optional<QString>>("address");

    const auto address = [](const char* text) {
        return std::optional<QString>(QString::fromUtf8(text));
    };
    QTest::newRow("as ibus-daemon writes it")
        << QByteArray("# This file is created by ibus-daemon, please do not modify it.\n"
                      "# If the IBUS_ADDRESS environment variable is set, it will\n"
                      "IBUS_ADDRESS=unix:abstract=/tmp/dbus-x,guid=42\n"
                      "IBUS_DAEMON_PID=1234\n")
        << address("unix:abstract=/tmp/dbus-x,guid=42");
    QTest::newRow("CR LF, no final line end")
        << QByteArray("IBUS_ADDRESS=unix:path=/run/a\r\nIBUS_DAEMON_PID=7")
        << address("unix:path=/run/a");
    QTest::newRow("a comment naming the key is no address")
        << QByteArray("# IBUS_ADDRESS=unix:path=/x\n") << std::optional<QString>();
    QTest::newRow("empty value") << QByteArray("IBUS_ADDRESS=\n") << std::optional<QString>();
    QTest::newRow("empty file") << QByteArray() << std::optional<QString>();
}

void tst_inputMethodChoice::ibusAddressIn()
{
    QFETCH(QByteArray, contents);
    QFETCH(std::optional<QString>, address);

    QCOMPARE(inputMethodChoice::ibusAddressIn(contents), address);
}

// No application is created, since every function checked here works only on its arguments.
QTEST_APPLESS_MAIN(tst_inputMethodChoice)
#include "tst_inputMethodChoice.moc"
