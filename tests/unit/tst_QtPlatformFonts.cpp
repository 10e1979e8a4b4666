#include "platform/QtPlatform.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

namespace {

// The name table stores its Windows records in UTF-16, big-endian.
QByteArray utf16BigEndian(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return bytes;
}

// An installed face under family names nothing else uses: the IPA Mincho
// file with its name records rewritten, "IPAMincho" to "QuorvinTs" and its
// Japanese name "IPA明朝" to "IPA試験" (of the same lengths, so every table
// stays where it was).
QByteArray renamedFace()
{
    QFile file(QStringLiteral("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    data.replace(QByteArrayLiteral("IPAMincho"), QByteArrayLiteral("QuorvinTs"));
    data.replace(utf16BigEndian(QStringLiteral("IPAMincho")),
                 utf16BigEndian(QStringLiteral("QuorvinTs")));
    data.replace(utf16BigEndian(QStringLiteral("IPA明朝")),
                 utf16BigEndian(QStringLiteral("IPA試験")));
    return data;
}

} // namespace

class tst_QtPlatformFonts : public QObject {
    Q_OBJECT

private slots:
    void countIsTheNumberOfListedFamilies();
    void countFollowsFontsAddedAndRemoved();
};

// One name for each of Qt's families: the Japanese one where the family has
// one, else Qt's own.
void tst_QtPlatformFonts::countIsTheNumberOfListedFamilies()
{
    QtPlatform platform;
    const int count = platform.screenFontCount();
    QVERIFY(count > 0);
    QCOMPARE(count, QFontDatabase::families().size());
    const QStringList listed = platform.screenFonts();
    QCOMPARE(listed.size(), count);
    QCOMPARE(platform.screenFontCount(), count);
    for (const char16_t* japanese : {u"IPA明朝", u"IPAゴシック", u"IPAmj明朝", u"DejaVu Sans"})
        QVERIFY2(listed.contains(QString::fromUtf16(japanese)), qPrintable(listed.join(u',')));
    for (const char* english : {"IPAMincho", "IPAGothic", "IPAmjMincho"})
        QVERIFY2(!listed.contains(QLatin1String(english)), english);
}

void tst_QtPlatformFonts::countFollowsFontsAddedAndRemoved()
{
    const QByteArray face = renamedFace();
    QVERIFY2(!face.isEmpty(), "the IPA Mincho font is not installed");

    QtPlatform platform;
    const int before = platform.screenFontCount();
    QVERIFY(!platform.screenFonts().contains(QStringLiteral("IPA試験")));

    const int id = QFontDatabase::addApplicationFontFromData(face);
    QVERIFY(id >= 0);
    QCOMPARE(platform.screenFontCount(), before + 1);
    // Listed by the Japanese name of its own.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("QuorvinTs")));
    QVERIFY(platform.screenFonts().contains(QStringLiteral("IPA試験")));

    QVERIFY(QFontDatabase::removeApplicationFont(id));
    QCOMPARE(platform.screenFontCount(), before);
}

QTEST_MAIN(tst_QtPlatformFonts)
#include "tst_QtPlatformFonts.moc"
