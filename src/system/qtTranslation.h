#pragma once

#include <QString>

class QCoreApplication;

// Qt draws some texts of its own: the buttons of message boxes and
// prompts, the file dialogs, the editor's context menu. The rest of the
// interface is Japanese, so Qt's Japanese translation ("qtbase_ja") is
// loaded whatever the user's locale.

namespace qtTranslation {

// The folder where Qt keeps its translations.
QString QtTranslationsFolder();

// Loads Qt's Japanese translation from the folder and installs it into the
// application, which owns it from then on, and makes Japanese Qt's default
// locale, in which it describes things (the file types of the file
// dialogs). False, with nothing installed or changed, when the folder holds
// no such translation: Qt's texts then stay English.
bool InstallQtTranslation(QCoreApplication& app, const QString& folder = QtTranslationsFolder());

} // namespace qtTranslation
