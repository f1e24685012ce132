// Quirlo3D: plans buildings of Quirlosteine.
#include <QApplication>
#include <QStringList>

#include "app/anwendung.h"
#include "app/hauptfenster_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    q3d::app::AnwendungEinrichten(app);
    q3d::app::Hauptfenster fenster;
    fenster.show();
    // quirlo3d Haus.q3d opens that building, as a desktop program does.
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 1) fenster.DateiOeffnen(argumente.at(1));
    return QApplication::exec();
}
