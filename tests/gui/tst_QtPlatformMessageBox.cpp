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
enum class Act { PressEscape, PressReturn, ClickNo, ClickCancel };

struct Seen {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton preselected = QMessageBox::NoButton;
};

// Runs the box, acting on it as soon as it is the modal window.
MessageAnswer run(MessageButtons buttons, MessageAnswer defaultButton, Act act, Seen& seen)
{
    QTimer::singleShot(0, [act, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.buttons = box->standardButtons();
        seen.preselected = box->standardButton(box->defaultButton());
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
        }
    });
    QtPlatform platform;
    return platform.messageBox(nullptr, QStringLiteral("変更を保存しますか？"), buttons,
                               MessageIcon::Exclamation, defaultButton);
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

    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    const int yesNoCancel = yesNo | QMessageBox::Cancel;
    QTest::newRow("Yes/No, Escape is No")
        << MessageButtons::YesNo << MessageAnswer::No << Act::PressEscape << yesNo
        << int(QMessageBox::No) << MessageAnswer::No;
    QTest::newRow("Yes/No, Return takes the default")
        << MessageButtons::YesNo << MessageAnswer::Yes << Act::PressReturn << yesNo
        << int(QMessageBox::Yes) << MessageAnswer::Yes;
    QTest::newRow("Yes/No/Cancel, Escape is Cancel")
        << MessageButtons::YesNoCancel << MessageAnswer::Yes << Act::PressEscape << yesNoCancel
        << int(QMessageBox::Yes) << MessageAnswer::Cancel;
    QTest::newRow("Yes/No/Cancel, No")
        << MessageButtons::YesNoCancel << MessageAnswer::Yes << Act::ClickNo << yesNoCancel
        << int(QMessageBox::Yes) << MessageAnswer::No;
    QTest::newRow("Yes/No/Cancel, Cancel")
        << MessageButtons::YesNoCancel << MessageAnswer::Yes << Act::ClickCancel << yesNoCancel
        << int(QMessageBox::Yes) << MessageAnswer::Cancel;
    QTest::newRow("OK") << MessageButtons::Ok << MessageAnswer::Ok << Act::PressEscape
                        << int(QMessageBox::Ok) << int(QMessageBox::Ok) << MessageAnswer::Ok;
}

void tst_QtPlatformMessageBox::answers()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, defaultButton);
    QFETCH(Act, act);
    QFETCH(int, shown);
    QFETCH(int, preselected);
    QFETCH(MessageAnswer, answer);

    Seen seen;
    QCOMPARE(run(buttons, defaultButton, act, seen), answer);
    QCOMPARE(int(seen.buttons), shown);
    QCOMPARE(int(seen.preselected), preselected);
}

QTEST_MAIN(tst_QtPlatformMessageBox)
#include "tst_QtPlatformMessageBox.moc"
