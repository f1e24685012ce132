// Quirlo3D: plans buildings of Quirlosteine.
#include <QApplication>

#include "app/anwendung.h"
#include "app/hauptfenster_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    q3d::app::AnwendungEinrichten(app);
    q3d::app::Hauptfenster fenster;
    fenster.show();
    return QApplication::exec();
}
