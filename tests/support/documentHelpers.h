#pragma once

#include "support/mainWindowHelpers.h"

#include <QString>

class QMimeData;
class QWidget;

// Menu commands and scripted answers for tests of the main window's documents.

// Triggers the menu entry of that objectName.
void trigger(const MainWindowFixture& f, const char* name);

// Answers the next file dialog with the path.
void answerDialog(MainWindowFixture& f, const QString& path);

// Opens the file through 開く, the dialog answered with the path.
void openFile(MainWindowFixture& f, const QString& path);

// Drops the data onto the widget as a drag from another program does.
void dropOn(QWidget* target, QMimeData* data);
