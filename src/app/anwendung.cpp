#include "app/anwendung.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace q3d::app {

void AnwendungEinrichten(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quirlo3D"));
    // One style and one font everywhere, so the window looks the same on
    // every machine; the palette's small buttons are laid out for this font.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(11);
    QApplication::setFont(schrift);
    // The file, print and message dialogs of Qt speak German like the rest
    // of the program where the translations are installed.
    auto* deutsch = new QTranslator(&app);
    if (deutsch->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(deutsch);
}

}  // namespace q3d::app
