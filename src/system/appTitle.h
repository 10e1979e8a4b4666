#pragma once

#include <QString>

// The program's title: the main window's caption without a document, and
// the title of every message box.
inline QString appTitle()
{
    return QStringLiteral("Quorvin");
}
