#pragma once

#include <QIcon>

// The program's icon (the character 文 on a tile), compiled into the
// program in several sizes: for the main window, the version dialog and
// anything else that shows the program.
QIcon appIcon();
