#include "app/ausgabe_lauf.h"

#include <QGuiApplication>
#include <clocale>
#include <iostream>

#include "app/qt_ausgabe.h"
#include "app/qt_leinwand.h"
#include "app/qt_prozess.h"
#include "fenster/hauptfenster.h"
#include "kommando/ausfuehren.h"
#include "platform/kopflos.h"
#include "programm/programm.h"

namespace q3d::app {

namespace {

// An export run speaks only through its own messages; Qt's notes about the
// platform it runs on (no runtime directory, no display) are no concern of
// the user's. Critical and fatal messages still reach standard error.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) std::cerr << text.toLocal8Bit().constData() << '\n';
}

}  // namespace

int AusgabeLauf(int argc, char** argv, const Aufrufoptionen& o) {
    // Only the canvases and the PDF writer need Qt, and they draw offscreen:
    // an export works on a machine without any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    QGuiApplication anwendung(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QtLeinwand bau(BauBreite, BauHoehe);
    QtLeinwand model(ModelBreite, ModelHoehe);
    QtLeinwand lageplan(BauBreite, BauHoehe);
    QtBildausgabe bilder;
    QtDokument dokument;
    QtProzesse prozesse;
    Kopflos kopflos(std::cerr);
    Ports ports = kopflos.Anschluesse(&bau, &model, &lageplan, &bilder, &dokument);
    ports.prozesse = &prozesse;
    const auto P = NeuesProgramm(ports);
    const int code = AusgabenSchreiben(*P, o);
    if (code == AufrufFehlerCode) std::cerr << Kurzaufruf();
    return code;
}

}  // namespace q3d::app
