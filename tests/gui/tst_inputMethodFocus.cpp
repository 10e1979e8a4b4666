// When the main window asks the platform to switch Japanese input on:
// each time the visible text box gets the keyboard focus with input-method
// mode 1 (IMEを自動でON checked), and never with mode 0. The scripted
// platform records every request and the box it was for.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "support/mainWindowHelpers.h"
#include "view/fomView.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

namespace {

using Requests = QList<QWidget*>;

QAction* action(const MainWindowFixture& f, const QString& name)
{
    return f.window->findChild<QAction*>(name);
}

KanjiTextBox* box(const MainWindowFixture& f, int index)
{
    return f.window->findChild<KanjiTextBox*>(QStringLiteral("txtKanji(%1)").arg(index));
}

void withImeOff(SettingsRecord& settings)
{
    settings.ImeFlg = false;
}

// Makes the window the active one and waits until it is; false when it
// did not become active.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class tst_inputMethodFocus : public QObject {
    Q_OBJECT

private slots:
    void startUpAsksOnceForTheVisibleBox_data();
    void startUpAsksOnceForTheVisibleBox();
    void modeZeroNeverAsks();
    void activatingTheWindowAgainAsksAgain();
    void switchTextBoxAsksForTheBoxShown();
    void magnifierGivingTheFocusBackAsks();
    void dialogGivingTheFocusBackAsks();
    void menuCommandTurnsTheRequestsOffAndOn();
    void menuFocusIsNoNewFocus_data();
    void menuFocusIsNoNewFocus();
    void emptyCompositionIsNoEdit();
    void inputMethodEventsThatDoSomethingReachTheBox_data();
    void inputMethodEventsThatDoSomethingReachTheBox();

private:
    // A window shown and active, with its text box focused, as at start-up.
    void start(MainWindowFixture& f);
    // Another program's window takes the activation, then the main window
    // gets it back, as a user switching windows does.
    void leaveAndComeBack(MainWindowFixture& f);

    QWidget m_otherWindow;
};

void tst_inputMethodFocus::start(MainWindowFixture& f)
{
    f.window->show();
    QVERIFY(activate(f.window.get()));
    QTRY_VERIFY(f.textBox()->hasFocus());
}

void tst_inputMethodFocus::leaveAndComeBack(MainWindowFixture& f)
{
    m_otherWindow.show();
    QVERIFY(activate(&m_otherWindow));
    QTRY_VERIFY(!f.textBox()->hasFocus());
    QVERIFY(activate(f.window.get()));
    QTRY_VERIFY(f.textBox()->hasFocus());
}

void tst_inputMethodFocus::startUpAsksOnceForTheVisibleBox_data()
{
    QTest::addColumn<bool>("autoReturn");
    QTest::addColumn<int>("visibleBox");

    QTest::newRow("word wrap: box 0") << true << 0;
    QTest::newRow("no word wrap: box 1") << false << 1;
}

void tst_inputMethodFocus::startUpAsksOnceForTheVisibleBox()
{
    QFETCH(bool, autoReturn);
    QFETCH(int, visibleBox);

    MainWindowFixture f([autoReturn](SettingsRecord& s) { s.AutoReturn = autoReturn; });
    // Nothing is asked while the window is built and not yet shown.
    QVERIFY(f.platform.inputMethod.requests.isEmpty());
    start(f);
    QCOMPARE(f.platform.inputMethod.requests, Requests{box(f, visibleBox)});
}

void tst_inputMethodFocus::modeZeroNeverAsks()
{
    MainWindowFixture f(withImeOff);
    start(f);
    leaveAndComeBack(f);
    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger();
    QTRY_VERIFY(box(f, 1)->hasFocus());
    action(f, QStringLiteral("mnuViewBig"))->trigger();
    QVERIFY(activate(&f.window->magnifier()));
    QVERIFY(activate(f.window.get()));
    QTRY_VERIFY(box(f, 1)->hasFocus());

    QCOMPARE(f.platform.inputMethod.requests, Requests{});
}

void tst_inputMethodFocus::activatingTheWindowAgainAsksAgain()
{
    MainWindowFixture f;
    start(f);
    leaveAndComeBack(f);
    leaveAndComeBack(f);
    QCOMPARE(f.platform.inputMethod.requests, Requests(3, box(f, 0)));
}

void tst_inputMethodFocus::switchTextBoxAsksForTheBoxShown()
{
    MainWindowFixture f;
    start(f);
    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger(); // box 1 shown
    QTRY_VERIFY(box(f, 1)->hasFocus());
    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger(); // box 0 again
    QTRY_VERIFY(box(f, 0)->hasFocus());
    QCOMPARE(f.platform.inputMethod.requests, (Requests{box(f, 0), box(f, 1), box(f, 0)}));
}

void tst_inputMethodFocus::magnifierGivingTheFocusBackAsks()
{
    MainWindowFixture f([](SettingsRecord& s) { s.ViewBigFlg = true; });
    start(f);
    QVERIFY(f.window->magnifier().isVisible());
    QVERIFY(activate(&f.window->magnifier()));
    QTRY_VERIFY(!f.textBox()->hasFocus());
    QCOMPARE(f.platform.inputMethod.requests.size(), 1);
    QVERIFY(activate(f.window.get()));
    QTRY_VERIFY(f.textBox()->hasFocus());
    QCOMPARE(f.platform.inputMethod.requests, Requests(2, box(f, 0)));
}

void tst_inputMethodFocus::dialogGivingTheFocusBackAsks()
{
    MainWindowFixture f;
    start(f);
    bool dialogShown = false;
    // The prompt and the dialogs ask for nothing themselves.
    qsizetype requestsMeanwhile = -1;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        dialogShown = dialog->objectName() == u"fomFontSet" && QTest::qWaitForWindowActive(dialog);
        requestsMeanwhile = f.platform.inputMethod.requests.size();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    action(f, QStringLiteral("mnuEditFont"))->trigger();
    QVERIFY(dialogShown);
    QCOMPARE(requestsMeanwhile, 1);
    // The window manager hands the activation back once the dialog is gone
    // (the offscreen platform leaves that to the test).
    QVERIFY(activate(f.window.get()));
    QTRY_VERIFY(f.textBox()->hasFocus());
    QCOMPARE(f.platform.inputMethod.requests, Requests(2, box(f, 0)));
}

void tst_inputMethodFocus::menuCommandTurnsTheRequestsOffAndOn()
{
    MainWindowFixture f;
    start(f);
    QAction* ime = action(f, QStringLiteral("mnuEditIme"));

    ime->trigger(); // off: the box leaves the input method alone
    leaveAndComeBack(f);
    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger();
    QTRY_VERIFY(box(f, 1)->hasFocus());
    QCOMPARE(f.platform.inputMethod.requests, Requests{box(f, 0)});

    ime->trigger(); // on again, for the box now shown
    leaveAndComeBack(f);
    QCOMPARE(f.platform.inputMethod.requests, (Requests{box(f, 0), box(f, 1)}));
}

// A popup menu or the menu bar that gives the focus back did not move it
// from the user's point of view: the input method stays as the user left
// it. Every other focus reason is a new focus.
void tst_inputMethodFocus::menuFocusIsNoNewFocus_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("asks");

    QTest::newRow("popup menu") << Qt::PopupFocusReason << false;
    QTest::newRow("menu bar") << Qt::MenuBarFocusReason << false;
    QTest::newRow("mouse") << Qt::MouseFocusReason << true;
    QTest::newRow("tab") << Qt::TabFocusReason << true;
    QTest::newRow("window activated") << Qt::ActiveWindowFocusReason << true;
    QTest::newRow("other") << Qt::OtherFocusReason << true;
}

void tst_inputMethodFocus::menuFocusIsNoNewFocus()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, asks);

    MainWindowFixture f;
    start(f);
    f.platform.inputMethod.requests.clear();
    QFocusEvent focusIn(QEvent::FocusIn, reason);
    QApplication::sendEvent(f.textBox(), &focusIn);
    QCOMPARE(f.platform.inputMethod.requests, asks ? Requests{f.textBox()} : Requests{});
}

// An input method switched into hiragana input clears its composition,
// which is empty: that is no edit, and the document stays unmodified.
void tst_inputMethodFocus::emptyCompositionIsNoEdit()
{
    MainWindowFixture f;
    start(f);
    QSignalSpy changes(f.textBox(), &QPlainTextEdit::textChanged);
    QVERIFY(!f.window->isWindowModified());

    // What Qt's IBus module sends for IBus's UpdatePreeditText("") and
    // HidePreeditText.
    QInputMethodEvent cleared(QString(), {});
    QApplication::sendEvent(f.textBox(), &cleared);
    QInputMethodEvent hidden;
    QApplication::sendEvent(f.textBox(), &hidden);

    QCOMPARE(changes.count(), 0);
    QVERIFY(!f.window->isWindowModified());
    QCOMPARE(f.textBox()->text(), QString());
}

// Input-method events that do something reach the box: a composition
// shown and cleared or committed, a commit, a selection.
void tst_inputMethodFocus::inputMethodEventsThatDoSomethingReachTheBox_data()
{
    QTest::addColumn<QString>("preedit");  // shown first, when not empty
    QTest::addColumn<QString>("commit");   // then committed, when not empty
    QTest::addColumn<bool>("selectFirst"); // a Selection attribute with it
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionLength");

    QTest::newRow("commit") << ""
                            << "日本" << false << "ab日本" << 0;
    QTest::newRow("composition cleared") << "にほ"
                                         << "" << false << "ab" << 0;
    QTest::newRow("composition committed") << "にほ"
                                           << "日本" << false << "ab日本" << 0;
    QTest::newRow("selection without text") << ""
                                            << "" << true << "ab" << 1;
}

void tst_inputMethodFocus::inputMethodEventsThatDoSomethingReachTheBox()
{
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(bool, selectFirst);
    QFETCH(QString, text);
    QFETCH(int, selectionLength);

    MainWindowFixture f;
    start(f);
    typeText(f.textBox(), QStringLiteral("ab"));
    const auto shownComposition = [&f] {
        return f.textBox()->textCursor().block().layout()->preeditAreaText();
    };
    if (!preedit.isEmpty()) {
        QInputMethodEvent composing(preedit, {});
        QApplication::sendEvent(f.textBox(), &composing);
        QCOMPARE(shownComposition(), preedit);
    }
    QList<QInputMethodEvent::Attribute> attributes;
    if (selectFirst)
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 0, 1);
    QInputMethodEvent last(QString(), attributes);
    if (!commit.isEmpty())
        last.setCommitString(commit);
    QApplication::sendEvent(f.textBox(), &last);

    QCOMPARE(f.textBox()->text(), text);
    QCOMPARE(shownComposition(), QString());
    QCOMPARE(f.textBox()->selectionLength(), selectionLength);
}

QTEST_MAIN(tst_inputMethodFocus)
#include "tst_inputMethodFocus.moc"
