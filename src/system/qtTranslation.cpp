/*
 * Finds Qt's translation folder and installs Qt's Japanese translation into the application, then
 * sets Japanese as the default locale.
 */
#include "system/qtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtTranslation {

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtTranslation(QCoreApplication& app, const QString& folder)
{
    // Parented to the application, so it is freed with it; deleted here only when it never got
    // installed.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    return true;
}

} // namespace qtTranslation
