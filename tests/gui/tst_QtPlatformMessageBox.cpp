// The real message box behind Platform::messageBox: its buttons, the
// button preselected, and what closing it without a choice answers.
#include "platform/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// What the user does with the box once it is shown.
enum class Act { PressEscape, PressReturn, ClickNo, ClickCancel, ClickThird };

// What the box showed when it opened. run fills this in, so the test can check it after messageBox
// returns.
struct Seen {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton preselected = QMessageBox::NoButton;
    // Stays empty when every button is a standard one.
    QString thirdCaption; // the caption of a button that is no standard one
};

// Passed as the third button's caption only for YesNoThird. Every other button set passes an empty
// string.
const QString thirdChoice = QStringLiteral("互換文字に置き換えて保存");

// The first button that maps to no standard button, or nullptr when all of them are standard. For
// YesNoThird this finds the third button, which is why standardButtons then reports only Yes and
// No.
QAbstractButton* customButton(const QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons()) {
        if (box.standardButton(button) == QMessageBox::NoButton)
            return button;
    }
    return nullptr;
}

// Runs the box, acting on it as soon as it is the modal window.
MessageAnswer run(MessageButtons buttons, MessageAnswer defaultButton, Act act, Seen& seen)
{
    // The zero timer's lambda runs from the event loop, so it finds the box once messageBox below
    // has shown it modally. When the active modal widget is no message box, it records and presses
    // nothing, and seen keeps its defaults.
    QTimer::singleShot(0, [act, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.buttons = box->standardButtons();
        // A default button that is no standard one maps to NoButton here.
        seen.preselected = box->standardButton(box->defaultButton());
        QAbstractButton* third = customButton(*box);
        seen.thirdCaption = third ? third->text() : QString();
        switch (act) {
        case Act::PressEscape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Act::PressReturn:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Act::ClickNo:
            box->button(QMessageBox::No)->click();
            break;
        case Act::ClickCancel:
            box->button(QMessageBox::Cancel)->click();
            break;
        case Act::ClickThird:
            // Without a third button the box is rejected instead, so the row sees what closing
            // without a choice answers.
            if (third)
                third->click();
            else
                box->reject();
            break;
        }
    });
    QtPlatform platform;
    // The text and icon are the same in every row; only the buttons, the default and the third
    // caption vary.
    return platform.messageBox(nullptr, QStringLiteral("変更を保存しますか？"), buttons,
                               MessageIcon::Exclamation, defaultButton,
                               buttons == MessageButtons::YesNoThird ? thirdChoice : QString());
}

} // namespace

class tst_QtPlatformMessageBox : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void tst_QtPlatformMessageBox::answers_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("defaultButton");
    QTest::addColumn<Act>("act");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("preselected");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("thirdCaption");

    // The shown column holds the standard buttons as an int mask. For example, Yes | No | Cancel
    // is the sum of the three flags.
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    const int yesNoCancel = yesNo | QMessageBox::Cancel;
    QTest::newRow("Yes/No, Escape is No")
        << MessageButtons::YesNo << MessageAnswer::No << Act::PressEscape << yesNo
        << int(QMessageBox::No) << MessageAnswer::No << QString();
    QTest::newRow("Yes/No, Return takes the default")
        << MessageButtons::YesNo << MessageAnswer::Yes << Act::PressReturn << yesNo
        << int(QMessageBox::Yes) << MessageAnswer::Yes << QString();
    // With Cancel present, Escape answers Cancel even though Yes is the default.
    QTest::newRow("Yes/No/Cancel, Escape is Cancel")
        << MessageButtons::YesNoCancel << MessageAnswer::Yes << Act::PressEscape << yesNoCancel
        << int(QMessageBox::Yes) << MessageAnswer::Cancel << QString();
    QTest::newRow("Yes/No/Cancel, No")
        << MessageButtons::YesNoCancel << MessageAnswer::Yes << Act::ClickNo << yesNoCancel
        << int(QMessageBox::Yes) << MessageAnswer::No << QString();
    QTest::newRow("Yes/No/Cancel, Cancel")
        << MessageButtons::YesNoCancel << MessageAnswer::Yes << Act::ClickCancel << yesNoCancel
        << int(QMessageBox::Yes) << MessageAnswer::Cancel << QString();
    // The third button is not a standard one, so the shown mask stays Yes | No. Escape still
    // answers No.
    QTest::newRow("Yes/No/third, Escape is No")
        << MessageButtons::YesNoThird << MessageAnswer::No << Act::PressEscape << yesNo
        << int(QMessageBox::No) << MessageAnswer::No << thirdChoice;
    // Return takes the preselected No, not the third button.
    QTest::newRow("Yes/No/third, Return takes No")
        << MessageButtons::YesNoThird << MessageAnswer::No << Act::PressReturn << yesNo
        << int(QMessageBox::No) << MessageAnswer::No << thirdChoice;
    QTest::newRow("Yes/No/third, the third")
        << MessageButtons::YesNoThird << MessageAnswer::No << Act::ClickThird << yesNo
        << int(QMessageBox::No) << MessageAnswer::Third << thirdChoice;
    // An OK-only box answers Ok to Escape; Ok is both shown and preselected.
    QTest::newRow("OK") << MessageButtons::Ok << MessageAnswer::Ok << Act::PressEscape
                        << int(QMessageBox::Ok) << int(QMessageBox::Ok) << MessageAnswer::Ok
                        << QString();
}

void tst_QtPlatformMessageBox::answers()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, defaultButton);
    QFETCH(Act, act);
    QFETCH(int, shown);
    QFETCH(int, preselected);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, thirdCaption);

    Seen seen;
    // The answer is checked first. The seen fields that follow were filled by the timer while the
    // box was open.
    QCOMPARE(run(buttons, defaultButton, act, seen), answer);
    QCOMPARE(int(seen.buttons), shown);
    QCOMPARE(int(seen.preselected), preselected);
    QCOMPARE(seen.thirdCaption, thirdCaption);
}

QTEST_MAIN(tst_QtPlatformMessageBox)
#include "tst_QtPlatformMessageBox.moc"
