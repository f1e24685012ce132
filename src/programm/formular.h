// The windows of the program as data: every control with its position,
// caption, state and handler. The Qt front end builds widgets from this,
// shows what it holds after every event and writes the user's edits back
// (grid cells, edit fields, check boxes), because later handlers read them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace q3d {

struct Programm;

enum class Elementart {
    Knopf,         // push button
    Beschriftung,  // label
    Eingabe,       // edit field (also the colour swatches)
    Ankreuzfeld,   // check box
    Gruppe,        // panel / group box with a caption; holds other elements
    Gitter,        // string grid with a cell-selection event
    Bild,          // image drawn by the core (Bau, Model, Lageplan)
    Fortschrittsbalken,
};

using Handler = std::function<void(Programm&)>;
using ZellHandler = std::function<void(Programm&, int spalte, int zeile)>;

struct Gitterdaten {
    int Spalten = 0;
    int Zeilen = 0;
    int FesteSpalten = 0;
    int FesteZeilen = 0;
    bool Editierbar = false;
    int Zeilenhoehe = 24;  // pixels, every row
    std::vector<int> Spaltenbreiten;
    std::vector<std::vector<std::string>> Zellen;  // [zeile][spalte]
    int AuswahlSpalte = 0;
    int AuswahlZeile = 0;

    // Resizes the cells to Zeilen x Spalten, keeping what fits.
    void Anpassen();
    std::string& Zelle(int spalte, int zeile);
};

struct Element {
    std::string Name;
    Elementart Art = Elementart::Beschriftung;
    std::string Eltern;  // name of the enclosing Gruppe; empty for the form itself
    int x = 0, y = 0, Breite = 0, Hoehe = 0;
    std::string Text;
    bool Sichtbar = true;
    bool Aktiv = true;
    bool Rahmen = false;                  // single border (colour swatches)
    std::optional<Farbwert> Hintergrund;  // background colour
    std::optional<Farbwert> Textfarbe;
    int SchriftGroesse = 0;  // in points, as on the canvas; 0: the form's font
    bool Fett = false;
    std::string Tipp;         // the tooltip; empty: none
    bool Angekreuzt = false;  // check boxes
    Gitterdaten Gitter;       // grids
    Handler BeiKlick;
    ZellHandler BeiZellwahl;  // grids: a cell was selected
    Handler BeiAenderung;     // edit fields and grid cells: the user changed the text
};

struct Formular {
    std::string Name;  // "Form1", "Form2", "Form3"
    std::string Caption;
    int Breite = 0, Hoehe = 0;
    bool Offen = false;
    bool Ergebnis = false;  // a dialog closed by its confirming button
    std::string Fokus;  // name of the element that has the focus
    Handler BeiAktivierung;
    std::vector<Element> Elemente;

    Element& Hinzufuegen(Element e);
    Element* Suchen(const std::string& name);
    const Element* Suchen(const std::string& name) const;
    Element& operator[](const std::string& name);  // the element must exist
};

// The commands of the main menu, in the order in which the menu shows them.
enum class Befehl {
    Oeffnen,
    ZuletztGeoeffnet,
    SpeichernUnter,
    Speichern,
    Drucken,
    SpeichernBaugruppe,
    AnbauBaugruppe,
    Bauanleitung,
    BauanleitungDrucken,
    BildExportieren,
    FotoRendern,
    GltfExportieren,
    StlExportieren,
    StlSteinExportieren,
    WebseiteExportieren,
    Beenden,
    Kopieren,
    Verschieben,
    Loeschen,
    AllesLoeschen,
    Undo,
    VorgangZurueck,
    Wiederholen,
    Pruefen,
    Standfestigkeit,
    MarkierenUeber,
    MarkierenUnter,
    MarkierenVor,
    MarkierenHinter,
    MarkierenLinks,
    MarkierenRechts,
    MarkierenAlles,
    RefPktZentral,
    DrehenStein,
    DrehenBaugruppe,
    LagenUebersicht,
    UebersichtNeu,
    LagenEinfuegen,
    LageAmRefPkt,
    LageAmLetztenStn,
    ZurLage,
    Vorgabe,
    Vorrat,
    UebrigeSteine,
    FehlendeSteine,
    Steinsuche,
    Verbrauch,
    Bausteinliste,
    Ergaenzung,
    Hilfe,
    Handbuch,
    Version,
};

// One item of the main menu: the menus are built from this table.
struct Menueintrag {
    Befehl Id;
    std::string Menue;        // "&Datei", "Bearbeiten", ...
    std::string Punkt;        // "Öffnen", ...
    std::string HandlerName;  // e.g. "Eingabe1Click"
    Handler Aktion;
    bool Aktiv = true;  // shown disabled while false
    // A shortcut of the menu item in Qt's portable form ("Ctrl+G"); only
    // keys that the key table leaves free, or the window's keys would change.
    std::string Kurzbefehl = {};
    // The key shown as the item's tooltip: its shortcut, or the key of the
    // window that does the same.
    std::string Tipp = {};
    std::string Untermenue = "";  // the submenu of Menue the item sits in; empty: none
};

}  // namespace q3d
