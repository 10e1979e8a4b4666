#include "platform/QtPlatform.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

namespace {

// An installed face under a family name nothing else uses: the IPA Mincho
// file with its name records rewritten ("IPAMincho" and "QuorvinTs" have the
// same length, so every table stays where it was).
QByteArray renamedFace()
{
    QFile file(QStringLiteral("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    data.replace(QByteArrayLiteral("IPAMincho"), QByteArrayLiteral("QuorvinTs"));
    const auto utf16 = [](const char16_t* text) {
        return QByteArray(reinterpret_cast<const char*>(QString::fromUtf16(text).utf16()), 9 * 2);
    };
    QByteArray from = utf16(u"IPAMincho");
    QByteArray to = utf16(u"QuorvinTs");
    // The name table stores its Windows records big-endian.
    for (qsizetype i = 0; i < from.size(); i += 2) {
        std::swap(from[i], from[i + 1]);
        std::swap(to[i], to[i + 1]);
    }
    data.replace(from, to);
    return data;
}

} // namespace

class tst_QtPlatformFonts : public QObject {
    Q_OBJECT

private slots:
    void countIsTheNumberOfListedFamilies();
    void countFollowsFontsAddedAndRemoved();
};

void tst_QtPlatformFonts::countIsTheNumberOfListedFamilies()
{
    QtPlatform platform;
    const int count = platform.screenFontCount();
    QVERIFY(count > 0);
    QCOMPARE(count, QFontDatabase::families().size());
    QCOMPARE(platform.screenFonts(), QFontDatabase::families());
    QCOMPARE(platform.screenFontCount(), count);
}

void tst_QtPlatformFonts::countFollowsFontsAddedAndRemoved()
{
    const QByteArray face = renamedFace();
    QVERIFY2(!face.isEmpty(), "the IPA Mincho font is not installed");

    QtPlatform platform;
    const int before = platform.screenFontCount();
    QVERIFY(!platform.screenFonts().contains(QStringLiteral("QuorvinTs")));

    const int id = QFontDatabase::addApplicationFontFromData(face);
    QVERIFY(id >= 0);
    QCOMPARE(platform.screenFontCount(), before + 1);
    QVERIFY(platform.screenFonts().contains(QStringLiteral("QuorvinTs")));

    QVERIFY(QFontDatabase::removeApplicationFont(id));
    QCOMPARE(platform.screenFontCount(), before);
}

QTEST_MAIN(tst_QtPlatformFonts)
#include "tst_QtPlatformFonts.moc"
