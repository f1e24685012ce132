// The main window "Quirlo3D": owns the program's state and the Qt ports it
// talks through, shows Form1 (palette, colour fields, images, panels) in a
// scroll area under the menu built from the menu table, and turns every
// window event into one call of the core followed by one sync of all windows.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "app/formular_ansicht.h"
#include "app/qt_ausgabe.h"
#include "app/qt_leinwand.h"
#include "app/qt_ports.h"
#include "app/qt_prozess.h"
#include "programm/programm.h"

class QAction;
class QScrollArea;

namespace q3d::app {

class Wiederherstellung;
class ZuletztListe;
class HandbuchFenster;
class FotoFenster;

class Hauptfenster final : public QMainWindow, public Formulare {
    Q_OBJECT
public:
    Hauptfenster();
    ~Hauptfenster() override;

    Programm& Kern() { return *P_; }
    FormularAnsicht& Ansicht() { return *ansicht_; }
    // The action of a menu item, by menu and item caption (nullptr: none).
    QAction* Menuepunkt(const std::string& menue, const std::string& punkt) const;

    // Runs a handler of the core, then brings every window in line with the
    // data; the one road from an event into the core.
    void Aufrufen(const Handler& h);
    void Abgleichen();
    bool ImAufruf() const { return tiefe_ > 0; }

    // Turns on the recovery after a crash and asks about copies left by
    // programs that no longer run; true when a building was restored. The
    // program does this at start; a window without it writes no copies.
    bool WiederherstellungStarten();

    // Opens a construction file given on the command line, as "Öffnen"
    // would after choosing it: its folder becomes the working directory.
    void DateiOeffnen(const QString& pfad);

    // Formulare: Form2 and Form3 as modal dialogs.
    void ModalZeigen(const std::string& formularName) override;
    // "Handbuch": the manual in a window of its own (one, shown again).
    void HandbuchZeigen() override;
    HandbuchFenster* Handbuch() const { return handbuch_; }
    // The finished photo in its window (one, shown again).
    void FotoZeigen(const std::string& png) override;
    FotoFenster* Foto() const { return foto_; }
    QtProzesse& Prozesse() { return prozesse_; }
    // Formulare: texts measured in the fonts the grids and captions show.
    int Zellbreite(const std::string& text) override;
    int Textbreite(const std::string& text, bool fett) override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MenueAufbauen();
    void MenueAbgleichen();
    QtLeinwand* LeinwandVon(const std::string& bild);
    void Maus(const std::string& bild, bool runter, Maustaste t, Umschalt u, int x, int y);
    // Gives the canvases the screen's pixel ratio; true when it changed.
    bool PixelfaktorSetzen();
    // The same after the window came to a screen of another ratio, and the
    // pictures drawn anew at it.
    void PixelfaktorAnpassen();
    FormularAnsicht::Anschluss Anschluss(QWidget* fenster);
    bool Taste(QObject* o, QEvent* e);
    bool Rad(QObject* o, QEvent* e);

    QtLeinwand bau_;
    QtLeinwand model_;
    QtLeinwand lageplan_;
    QtMeldungen meldungen_;
    QtDateiwahl dateiwahl_;
    QtDrucker drucker_;
    QtZeitgeber zeitgeber_;
    QtFortschritt fortschritt_;
    QtZwischenablage zwischenablage_;
    QtBildausgabe bildausgabe_;
    QtDokument dokument_;
    // Before the state: a renderer still running when the window goes is
    // ended after the state that its calls would reach.
    QtProzesse prozesse_;
    std::unique_ptr<Programm> P_;
    std::unique_ptr<Wiederherstellung> wiederherstellung_;
    std::unique_ptr<ZuletztListe> zuletzt_;
    HandbuchFenster* handbuch_ = nullptr;  // a child window, made on first use
    FotoFenster* foto_ = nullptr;          // the same

    QScrollArea* rolle_ = nullptr;
    QWidget* flaeche_ = nullptr;
    std::unique_ptr<FormularAnsicht> ansicht_;
    std::vector<FormularAnsicht*> ansichten_;  // the main window's and those of open dialogs
    std::vector<QAction*> menuepunkte_;        // one per entry of the menu table
    int tiefe_ = 0;                            // core calls in progress
    int radRest_ = 0;                          // wheel turn short of a whole step
    bool aktivierungNachholen_ = false;        // activated during a call
    bool faktorNachholen_ = false;             // screen changed during a call
};

}  // namespace q3d::app
