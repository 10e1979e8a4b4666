// The Help menu of the main window: the read-me beside the program and the
// version dialog.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "support/mainWindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

class tst_helpMenu : public QObject {
    Q_OBJECT

private slots:
    void helpOpensTheReadmeBesideTheProgram();
    void helpWithoutTheReadmeSaysWhereToLook();
    void helpShowsTheReadmeItselfWhenTheDesktopCannot();
    void versionDialogIsModal();
};

void tst_helpMenu::helpOpensTheReadmeBesideTheProgram()
{
    MainWindowFixture f;
    // The readme only has to exist: an empty Quorvin.txt in the fixture's folder is what Help
    // hands to the platform to open.
    QFile readme(f.folder.filePath(QStringLiteral("Quorvin.txt")));
    QVERIFY(readme.open(QIODevice::WriteOnly));
    readme.close();

    QAction* help = f.window->findChild<QAction*>(QStringLiteral("mnuHelpHelp"));
    QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
    help->trigger();

    // Exactly one document is opened, the readme by its full path, and no message box is shown.
    QCOMPARE(f.platform.openedDocuments, QStringList{readme.fileName()});
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_helpMenu::helpWithoutTheReadmeSaysWhereToLook()
{
    MainWindowFixture f;
    f.window->findChild<QAction*>(QStringLiteral("mnuHelpHelp"))->trigger();

    // Without the file nothing is opened, and a single information message tells the user which
    // file to read instead.
    QVERIFY(f.platform.openedDocuments.isEmpty());
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text, QStringLiteral("付属の Quorvin.txt を読んで下さい。"));
    QCOMPARE(f.platform.messages[0].icon, MessageIcon::Information);
}

void tst_helpMenu::helpShowsTheReadmeItselfWhenTheDesktopCannot()
{
    MainWindowFixture f;
    // The surrogate-pair character 𠮷 makes the comparison fail if the viewer decodes the file as
    // anything but UTF-8.
    const QString text = QStringLiteral("Quorvin 1.4  使い方の説明書\n\n𠮷野家の𠮷\n");
    QFile readme(f.folder.filePath(QStringLiteral("Quorvin.txt")));
    QVERIFY(readme.open(QIODevice::WriteOnly));
    readme.write(text.toUtf8());
    readme.close();
    // The platform now reports that it could not open the document, so the window must show the
    // text itself.
    f.platform.openDocumentResult = false;
    f.window->show();

    QAction* help = f.window->findChild<QAction*>(QStringLiteral("mnuHelpHelp"));
    help->trigger();

    // The platform open is still tried once before the window falls back to its own viewer, and no
    // message is shown.
    QCOMPARE(f.platform.openedDocuments, QStringList{readme.fileName()});
    QVERIFY(f.platform.messages.isEmpty());
    auto* viewer = f.window->findChild<QWidget*>(QStringLiteral("ReadmeWindow"));
    QVERIFY(viewer);
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->isVisible());
    auto* shown = viewer->findChild<QPlainTextEdit*>(QStringLiteral("readmeText"));
    QCOMPARE(shown->toPlainText(), text);
    QVERIFY(shown->isReadOnly());
    // The text font's face, at the desktop's size rather than the editor's.
    QCOMPARE(shown->font().family(), f.textBox()->font().family());
    QCOMPARE(shown->font().pointSizeF(), QApplication::font().pointSizeF());

    // F1 again brings the same window forward.
    help->trigger();
    QCOMPARE(f.window->findChildren<QWidget*>(QStringLiteral("ReadmeWindow")).size(), 1);
}

void tst_helpMenu::versionDialogIsModal()
{
    MainWindowFixture f;
    f.window->show();
    QString seen;
    // The version dialog's exec() blocks inside trigger(), so this zero-delay timer runs in the
    // dialog's own event loop, notes the modal widget's name and accepts it so that trigger()
    // returns.
    QTimer::singleShot(0, this, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            seen = modal->objectName();
            qobject_cast<QDialog*>(modal)->accept();
        }
    });
    f.window->findChild<QAction*>(QStringLiteral("mnuHelpVersion"))->trigger();
    // A dialog that is not modal would let trigger() return before the timer fires, leaving seen
    // empty.
    QCOMPARE(seen, QStringLiteral("fomVersion"));
}

QTEST_MAIN(tst_helpMenu)
#include "tst_helpMenu.moc"
