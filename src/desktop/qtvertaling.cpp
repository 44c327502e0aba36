/*
 * Loads Qt's Dutch qtbase translation from Qt's translations path and installs it on the
 * application, returning whether both steps succeeded.
 */
#include "desktop/qtvertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zd {

bool laadQtVertaling(QCoreApplication& app)
{
    auto* vertaler = new QTranslator(&app);
    if (!vertaler->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete vertaler;
        return false;
    }
    return QCoreApplication::installTranslator(vertaler);
}

} // namespace zd
