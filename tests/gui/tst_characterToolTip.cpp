// The tooltip of the character label, the font label and the magnifier's
// surface: the details of the character before the caret and the font that
// really drew it, built when the tooltip is asked for.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "settings/SettingsRecord.h"
#include "support/mainWindowHelpers.h"
#include "view/fomView.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

// The plain text of the tooltip showing (empty when none shows).
QString shownToolTip()
{
    if (!QToolTip::isVisible())
        return {};
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText();
}

// Rests the mouse on the widget and asks it for its tooltip as the
// platform does, and returns the plain text shown (empty when none shows).
QString hover(QWidget* widget)
{
    // A tooltip hides after a short delay; the next one starts from none.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tooltip stayed)");
    const QPoint inside = widget->rect().center();
    QTest::mouseMove(widget, inside);
    QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
    return shownToolTip();
}

// The label Qt shows a tooltip in.
QLabel* toolTipLabel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    }
    return nullptr;
}

void caretAfter(MainWindowFixture& f, const QString& text, int position)
{
    f.textBox()->setPlainText(text);
    selectRange(f.textBox(), position, position);
    f.window->UpdateStatus();
}

void check(QAction* action)
{
    if (!action->isChecked())
        action->trigger();
}

} // namespace

class tst_characterToolTip : public QObject {
    Q_OBJECT

private slots:
    void characterAndFontLabelsShowTheDetails();
    void magnifierSurfaceShowsTheDetails();
    void noCharacterNoToolTip();
    void sequenceAroundTheCaret();
    void textIsShownAsPlainText();
    void aShownToolTipFollowsTheCaret_data();
    void aShownToolTipFollowsTheCaret();
    void linesAreNeverWrapped();
    void drawingFont_data();
    void drawingFont();
};

void tst_characterToolTip::characterAndFontLabelsShowTheDetails()
{
    MainWindowFixture f;
    check(f.window->findChild<QAction*>(QStringLiteral("mnuViewFont")));
    f.window->show();
    caretAfter(f, QStringLiteral("xあい"), 2);

    for (const int index : {0, 6}) {
        const QString shown = hover(f.label(index));
        for (const char* line :
             {"文字: あ U+3042", "名前: HIRAGANA LETTER A", "ブロック: Hiragana", "UTF-8: E3 81 82",
              "コードページ932: JIS X 0208 4区2点", "JIS X 0213: 1面4区2点"}) {
            QVERIFY2(shown.contains(QString::fromUtf8(line)),
                     qPrintable(QStringLiteral("lblStatus(%1): %2").arg(index).arg(shown)));
        }
    }
    // The code labels keep their old behaviour: no tooltip of their own.
    QCOMPARE(hover(f.label(2)), QString());
}

void tst_characterToolTip::magnifierSurfaceShowsTheDetails()
{
    MainWindowFixture f;
    f.window->show();
    check(f.window->findChild<QAction*>(QStringLiteral("mnuViewBig")));
    caretAfter(f, QStringLiteral("A"), 1);

    auto* surface = f.window->magnifier().findChild<QWidget*>(QStringLiteral("picText"));
    QVERIFY(surface);
    const QString shown = hover(surface);
    QVERIFY2(shown.contains(QStringLiteral("名前: LATIN CAPITAL LETTER A")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("コードページ932: ASCII")), qPrintable(shown));
}

void tst_characterToolTip::noCharacterNoToolTip()
{
    MainWindowFixture f;
    f.window->show();
    caretAfter(f, QStringLiteral("あ\nい"), 2); // after the line break
    QCOMPARE(f.window->characterToolTip(), QString());
    QCOMPARE(hover(f.label(0)), QString());
}

// The sequence is read from the text around the caret, on both sides.
void tst_characterToolTip::sequenceAroundTheCaret()
{
    MainWindowFixture f;
    const QString text =
        QStringLiteral("x葛") + QString::fromUcs4(U"\U000E0100") + QStringLiteral("y");
    const QString line = QStringLiteral("シーケンス: 葛 U+845B + VS17 U+E0100");

    caretAfter(f, text, 2); // after 葛
    QVERIFY2(f.window->characterToolTip().contains(line), qPrintable(f.window->characterToolTip()));
    caretAfter(f, text, 4); // after the selector
    QVERIFY2(f.window->characterToolTip().contains(line), qPrintable(f.window->characterToolTip()));
    QVERIFY(f.window->characterToolTip().contains(QStringLiteral("名前: VARIATION SELECTOR-17")));
    caretAfter(f, text, 5); // after y
    QVERIFY(!f.window->characterToolTip().contains(QStringLiteral("シーケンス")));
}

void tst_characterToolTip::textIsShownAsPlainText()
{
    MainWindowFixture f;
    f.window->show();
    caretAfter(f, QStringLiteral("<b>"), 1);
    const QString shown = hover(f.label(0));
    QVERIFY2(shown.startsWith(QStringLiteral("文字: < U+003C\n名前: LESS-THAN SIGN\n")),
             qPrintable(shown));
}

// The mouse rests on the label while the caret moves: the tooltip that
// shows describes the character the strip now shows, or goes away.
void tst_characterToolTip::aShownToolTipFollowsTheCaret_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("before"); // the first line shown before the key
    QTest::addColumn<QString>("after");  // and after it; empty: no tooltip

    QTest::newRow("→ from 会 to 議, character label")
        << 0 << "会議" << int(Qt::Key_Right) << "文字: 会 U+4F1A"
        << "文字: 議 U+8B70";
    QTest::newRow("→ from 会 to 議, font label")
        << 6 << "会議" << int(Qt::Key_Right) << "文字: 会 U+4F1A"
        << "文字: 議 U+8B70";
    QTest::newRow("← from 議 to 会") << 0 << "会議" << int(Qt::Key_Left) << "文字: 議 U+8B70"
                                     << "文字: 会 U+4F1A";
    QTest::newRow("→ onto the next line: nothing to describe")
        << 0 << "会\n議" << int(Qt::Key_Right) << "文字: 会 U+4F1A"
        << "";
}

void tst_characterToolTip::aShownToolTipFollowsTheCaret()
{
    QFETCH(int, label);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, before);
    QFETCH(QString, after);

    MainWindowFixture f;
    check(f.window->findChild<QAction*>(QStringLiteral("mnuViewFont")));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The caret after the first character (→) or the second (←).
    caretAfter(f, text, key == Qt::Key_Right ? 1 : 2);

    QCOMPARE(hover(f.label(label)).section(u'\n', 0, 0), before);
    pressKey(f.textBox(), key);
    // A tooltip goes away after a short delay, a new text shows at once.
    QTRY_COMPARE(shownToolTip().section(u'\n', 0, 0), after);
}

// Qt may break a Japanese line between any two characters; the tooltip's
// lines are never broken, however long.
void tst_characterToolTip::linesAreNeverWrapped()
{
    MainWindowFixture f;
    f.window->show();
    caretAfter(f, QStringLiteral("髙"), 1);
    const QString shown = hover(f.label(0));
    const QLabel* tip = toolTipLabel();
    QVERIFY(tip);
    const QFontMetrics metrics(tip->font());
    const QStringList lines = shown.split(u'\n');
    QVERIFY2(
        lines.contains(QStringLiteral("コードページ932: IBM拡張文字、NEC選定IBM拡張文字 92区66点")),
        qPrintable(shown));
    for (const QString& line : lines) {
        QVERIFY2(tip->contentsRect().width() >= metrics.horizontalAdvance(line),
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                .arg(line)
                                .arg(tip->contentsRect().width())
                                .arg(metrics.horizontalAdvance(line))));
    }
}

void tst_characterToolTip::drawingFont_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("drawnBy"); // empty: no line

    const QString yoshi = QString::fromUcs4(U"\U00020BB7");
    // IPA明朝 lacks 𠮷: the font system falls back to IPAmj明朝, named as the
    // system names it in Japanese.
    QTest::newRow("𠮷 in IPA明朝") << "IPA明朝" << yoshi << "IPAmj明朝";
    QTest::newRow("𠮷 in IPAMincho") << "IPAMincho" << yoshi << "IPAmj明朝";
    QTest::newRow("あ in IPA明朝") << "IPA明朝"
                                   << "あ" << QString();
    QTest::newRow("𠮷 in IPAmj明朝") << "IPAmj明朝" << yoshi << QString();
    // A face that is not installed is drawn by its substitute.
    QTest::newRow("あ in ＭＳ 明朝") << "ＭＳ 明朝"
                                     << "あ"
                                     << "IPA明朝";
    QTest::newRow("𠮷 in ＭＳ 明朝") << "ＭＳ 明朝" << yoshi << "IPAmj明朝";
    // A character no font has a glyph for: the font that was asked, marked.
    QTest::newRow("U+001A in IPA明朝")
        << "IPA明朝" << QStringLiteral("\u001A") << QStringLiteral("IPA明朝（字形なし）");
}

void tst_characterToolTip::drawingFont()
{
    QFETCH(QString, configured);
    QFETCH(QString, character);
    QFETCH(QString, drawnBy);

    MainWindowFixture f(
        [&configured](SettingsRecord& settings) { settings.FontName = configured; });
    caretAfter(f, character, static_cast<int>(character.size()));

    const QStringList lines = f.window->characterToolTip().split(QLatin1Char('\n'));
    const QStringList fontLines = lines.filter(QStringLiteral("描画フォント: "));
    if (drawnBy.isEmpty())
        QCOMPARE(fontLines, QStringList());
    else
        QCOMPARE(fontLines, QStringList{QStringLiteral("描画フォント: ") + drawnBy});
}

QTEST_MAIN(tst_characterToolTip)
#include "tst_characterToolTip.moc"
