// Quirlo3D: plans buildings of Quirlosteine.
#include <QApplication>
#include <QFile>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/anwendung.h"
#include "app/ausgabe_lauf.h"
#include "app/hauptfenster_qt.h"
#include "kommando/kommandozeile.h"

int main(int argc, char** argv) {
    const q3d::Aufrufoptionen o = q3d::KommandozeileLesen(std::vector<std::string>(argv + 1, argv + argc));
    switch (o.Art) {
        case q3d::Startart::Hilfe:
            std::cout << q3d::Hilfetext();
            return q3d::ErfolgCode;
        case q3d::Startart::Version:
            std::cout << q3d::Versionstext(qVersion(), QT_VERSION_STR);
            return q3d::ErfolgCode;
        case q3d::Startart::Falsch:
            std::cerr << "quirlo3d: " << o.Fehler << '\n' << q3d::Kurzaufruf();
            return q3d::AufrufFehlerCode;
        case q3d::Startart::Ausgeben:
            return q3d::app::AusgabeLauf(argc, argv, o);
        case q3d::Startart::Fenster:
            break;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    q3d::app::AnwendungEinrichten(app);
    q3d::app::Hauptfenster fenster;
    fenster.show();
    // A building restored after a crash is not replaced unasked by the file
    // of the command line.
    const bool wiederhergestellt = fenster.WiederherstellungStarten();
    // quirlo3d Haus.q3d opens that building, as a desktop program does.
    if (!o.Datei.empty() && !wiederhergestellt) fenster.DateiOeffnen(QFile::decodeName(o.Datei.c_str()));
    // A subassembly given as the building: the window says what it is and
    // how it is used, instead of failing on its first line.
    if (!o.Hinweis.empty()) fenster.Aufrufen([&o](q3d::Programm& P) { P.io.meldungen->Meldung(o.Hinweis); });
    return QApplication::exec();
}
