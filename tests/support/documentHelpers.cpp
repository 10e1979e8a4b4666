/*
 * Drives the main window as a user would: menu entries are found by objectName and triggered, file
 * dialogs get their answers queued on the fixture's platform in advance, and a drop arrives as an
 * enter event then a drop event.
 */
#include "support/documentHelpers.h"

#include "main/fomMain.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>

void trigger(const MainWindowFixture& f, const char* name)
{
    menuAction(f.window.get(), QLatin1String(name))->trigger();
}

void answerDialog(MainWindowFixture& f, const QString& path)
{
    f.platform.fileDialogAnswers.enqueue({path, 1});
}

void openFile(MainWindowFixture& f, const QString& path)
{
    // The answer is queued before the trigger so it is waiting when the open command asks for a
    // path.
    answerDialog(f, path);
    trigger(f, "mnuFileOpen");
}

void dropOn(QWidget* target, QMimeData* data)
{
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}
