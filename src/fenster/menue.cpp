/*
 * Connects commands and keys with the functions that carry them out. MenueTabelle makes the list
 * of menu items that HauptfensterAufbauen stores in the program, and MenuePunkt later finds an
 * item there by its command. TastenTabelle is a separate, fixed list that FormKeyDown searches
 * with the key code, handing the modifier values to the entry it finds. Some actions can be
 * reached both ways, and nothing in the code links the two lists, so a changed key also needs its
 * hint in the menu table changed.
 */
#include "fenster/menue.h"

#include <stdexcept>

#include "ausgabe/ausgaben.h"
#include "ausgabe/foto.h"
#include "fenster/hauptfenster.h"
#include "fenster/info.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/zuletzt.h"
#include "layers/lagen.h"
#include "layers/lagenbox.h"
#include "layers/lageplan.h"
#include "material/bausteinliste.h"
#include "material/ergaenzung.h"
#include "material/listenfenster.h"
#include "material/steinsuche.h"
#include "material/vorgabe.h"
#include "model/bauen.h"
#include "model/distanz.h"
#include "model/drehwinkel.h"
#include "model/gruppe.h"
#include "model/loeschen.h"
#include "model/markieren.h"
#include "model/pruefen.h"
#include "model/vorgang.h"
#include "statik/standfestigkeit.h"
#include "view/drehen.h"
#include "view/drucken.h"
#include "view/sicht.h"

namespace q3d {

// The table is returned by value, so each program owns its items and can change them without
// touching another's. The values of a row are matched by position: a row that gives a shortcut, a
// hint or a submenu such as "Exportieren" must also write out the values before it, if need be as
// true and empty strings, while short rows leave the rest to the defaults. A command may stand in
// one row only, because MenuePunkt stops at the first match. Hints such as "Taste S" are plain
// text; the key itself is bound in TastenTabelle.
std::vector<Menueintrag> MenueTabelle() {
    return {
        {Befehl::Oeffnen, "&Datei", "Öffnen", "Eingabe1Click", Eingabe1Click},
        // A submenu that the front end fills with the buildings of the list.
        {Befehl::ZuletztGeoeffnet, "&Datei", "Zuletzt geöffnet", "Zuletzt1Click", Zuletzt1Click},
        {Befehl::SpeichernUnter, "&Datei", "Speichern unter", "Ausgabe1Click", Ausgabe1Click},
        {Befehl::Speichern, "&Datei", "Speichern", "SpeichernClick", SpeichernClick, true, "", "Taste S"},
        {Befehl::Drucken, "&Datei", "Drucken", "Drucken1Click", Drucken1Click},
        {Befehl::SpeichernBaugruppe, "&Datei", "Speichern Baugruppe", "SpeichernBaugruppe1Click", SpeichernBaugruppe1Click,
         true, "", "Taste B: ohne Dialog nach „Baugruppe.b3d“"},
        {Befehl::AnbauBaugruppe, "&Datei", "Anbau Baugruppe", "AnbauBaugruppe1Click", AnbauBaugruppe1Click,
         true, "", "Taste A: ohne Dialog aus „Baugruppe.b3d“"},
        {Befehl::Bauanleitung, "&Datei", "Bauanleitung als PDF …", "BauanleitungalsPDF1Click", BauanleitungalsPDF1Click},
        {Befehl::BauanleitungDrucken, "&Datei", "Bauanleitung drucken …", "Bauanleitungdrucken1Click",
         Bauanleitungdrucken1Click},
        {Befehl::BildExportieren, "&Datei", "Bild exportieren …", "Bildexportieren1Click", Bildexportieren1Click},
        {Befehl::FotoRendern, "&Datei", "Foto rendern …", "FotoRendern1Click", FotoRendern1Click, true, "",
         "Ein fotorealistisches Bild der Bauansicht, mit POV-Ray gerechnet"},
        {Befehl::GltfExportieren, "&Datei", "glTF (.glb) …", "GltfExportieren1Click", GltfExportieren1Click, true, "", "", "Exportieren"},
        {Befehl::StlExportieren, "&Datei", "STL …", "StlExportieren1Click", StlExportieren1Click, true, "", "", "Exportieren"},
        {Befehl::StlSteinExportieren, "&Datei", "STL des aktuellen Steins …", "StlSteinExportieren1Click",
         StlSteinExportieren1Click, true, "", "", "Exportieren"},
        {Befehl::WebseiteExportieren, "&Datei", "Als Webseite …", "WebseiteExportieren1Click", WebseiteExportieren1Click,
         true, "", "", "Exportieren"},
        {Befehl::Beenden, "&Datei", "Beenden", "Beenden1Click", Beenden1Click},
        {Befehl::Kopieren, "Bearbeiten", "Kopieren", "Kopieren1Click", Kopieren1Click},
        {Befehl::Verschieben, "Bearbeiten", "Verschieben", "Verschieben1Click", Verschieben1Click},
        {Befehl::Loeschen, "Bearbeiten", "löschen", "lschen1Click", lschen1Click, true, "", "Taste Entf"},
        {Befehl::AllesLoeschen, "Bearbeiten", "alles löschen", "alleslschen1Click", alleslschen1Click},
        {Befehl::Undo, "Bearbeiten", "undo", "undo1Click", undo1Click, true, "", "Rücktaste"},
        {Befehl::VorgangZurueck, "Bearbeiten", "Vorgang zurücknehmen", "VorgangZurueck1Click", VorgangZurueck1Click,
         true, VorgangZurueckKurzbefehl, "Strg+G"},
        {Befehl::Wiederholen, "Bearbeiten", "Wiederholen", "Wiederholen1Click", Wiederholen1Click, true,
         WiederholenKurzbefehl, "Strg+Umschalt+G"},
        {Befehl::Pruefen, "Bearbeiten", "Prüfen", "Pruefen1Click", Pruefen1Click},
        {Befehl::Standfestigkeit, "Bearbeiten", "Standfestigkeit …", "Standfestigkeit1Click", Standfestigkeit1Click},
        {Befehl::MarkierenUeber, "Markieren am RefPkt", "über", "ueber1Click", ueber1Click},
        {Befehl::MarkierenUnter, "Markieren am RefPkt", "unter", "unter1Click", unter1Click},
        {Befehl::MarkierenVor, "Markieren am RefPkt", "vor", "vor1Click", vor1Click},
        {Befehl::MarkierenHinter, "Markieren am RefPkt", "hinter", "hinter1Click", hinter1Click},
        {Befehl::MarkierenLinks, "Markieren am RefPkt", "links", "links1Click", links1Click},
        {Befehl::MarkierenRechts, "Markieren am RefPkt", "rechts", "rechts1Click", rechts1Click},
        {Befehl::MarkierenAlles, "Markieren am RefPkt", "alles", "alles1Click", alles1Click},
        {Befehl::RefPktZentral, "Markieren am RefPkt", "RefPkt zentral", "RefPktzentral1Click", RefPktzentral1Click},
        {Befehl::DrehenStein, "Drehen", "Stein", "Stein1Click", Stein1Click},
        {Befehl::DrehenBaugruppe, "Drehen", "Baugruppe", "Baugruppe1Click", Baugruppe1Click},
        {Befehl::LagenUebersicht, "Lagen", "Übersicht", "LagUebersiClick", LagUebersiClick},
        {Befehl::UebersichtNeu, "Lagen", "Übersicht neu", "bersichtneu1Click", bersichtneu1Click},
        {Befehl::LagenEinfuegen, "Lagen", "Lagen einfügen", "Lageneinfgen1Click", Lageneinfgen1Click},
        {Befehl::LageAmRefPkt, "Lagen", "Lage am Ref.Pkt", "LageamRefPkt1Click", LageamRefPkt1Click},
        {Befehl::LageAmLetztenStn, "Lagen", "Lage am letzten Stn", "LageamletztenStn1Click", LageamletztenStn1Click},
        {Befehl::ZurLage, "Lagen", "zurück zur Lage", "zurLage1Click", zurLage1Click},
        {Befehl::Vorgabe, "Material", "Vorgabe", "Vorgabe1Click", Vorgabe1Click},
        {Befehl::Vorrat, "Material", "Vorrat", "Vorrat1Click", Vorrat1Click},
        {Befehl::UebrigeSteine, "Material", "übrige Steine", "brigeSteine1Click", brigeSteine1Click},
        {Befehl::FehlendeSteine, "Material", "fehlende Steine", "fehlendeSteine1Click", fehlendeSteine1Click},
        {Befehl::Steinsuche, "Material", "Steinsuche", "Steinsuche1Click", Steinsuche1Click},
        {Befehl::Verbrauch, "Material", "Verbrauch", "Verbrauch1Click", Verbrauch1Click},
        {Befehl::Bausteinliste, "Material", "Bausteinliste", "Bausteinliste1Click", Bausteinliste1Click},
        {Befehl::Ergaenzung, "Material", "Ergänzung …", "Ergaenzung1Click", Ergaenzung1Click},
        {Befehl::Hilfe, "Info", "Hilfe", "Hilfe1Click", Hilfe1Click},
        {Befehl::Handbuch, "Info", "Handbuch", "Handbuch1Click", Handbuch1Click, true, "F1", "F1"},
        {Befehl::Version, "Info", "Version", "Version1Click", Version1Click},
    };
}

// The list is built on the first call and then shared by all programs, so the entries capture
// nothing and get the program as an argument. Letters are listed as capitals, which is the form in
// which FormKeyDown must receive them. A second entry for the same key would never run, as the
// search ends at the first.
const std::vector<Tasteneintrag>& TastenTabelle() {
    using W = const Tastenwerte&;
    // H, R and O pass the step with a plus sign, V, L and U with a minus; the step is 3.125
    // without modifiers and 6.25 with one. X, Y and Z turn by 90 / d, which gives 90 plain, 45
    // with Ctrl, 11.25 with Alt and the negative angle with Shift. The 90.0 keeps the division in
    // floating point, since whole numbers would turn 11.25 into 11. Ctrl with Alt gives 45 here,
    // whereas the mouse tables give 11.25 for it.
    static const std::vector<Tasteneintrag> tasten = {
        {TasteRueck, [](Programm& P, W) { Zuruecknehmen(P); }},
        {TasteEntf, [](Programm& P, W) { MarkierteLoeschen(P); }},
        {'C',
         [](Programm& P, W) {
             // While the plan is active, C centres only the plan and returns, so the building
             // behind it is neither centred nor rebuilt. Otherwise the building is centred first
             // and then rebuilt.
             if (P.Lagen.LageplanAktiv) return LpZentrieren(P);
             BauZentrieren(P);
             BauNeuAufbauen(P);
         }},
        {'H', [](Programm& P, W w) { TasteVerschieben(P, 'h', w.s); }},
        {'V', [](Programm& P, W w) { TasteVerschieben(P, 'v', -w.s); }},
        {'R', [](Programm& P, W w) { TasteVerschieben(P, 'r', w.s); }},
        {'L', [](Programm& P, W w) { TasteVerschieben(P, 'l', -w.s); }},
        {'O', [](Programm& P, W w) { TasteVerschieben(P, 'o', w.s); }},
        {'U', [](Programm& P, W w) { TasteVerschieben(P, 'u', -w.s); }},
        {'X', [](Programm& P, W w) { ModellDrehen(P, 1, 90.0 / w.d); }},
        {'Y', [](Programm& P, W w) { ModellDrehen(P, 2, 90.0 / w.d); }},
        {'Z', [](Programm& P, W w) { ModellDrehen(P, 3, 90.0 / w.d); }},
        {'Q',
         [](Programm& P, W w) {
             // Q and W share the turn about axis 1 and differ in the sign of the one about axis 3.
             // The order of the two calls counts, because turns about different axes cannot be
             // swapped without changing the result. phi comes from t and is always positive, so
             // Shift does not reverse the tilt as it does for X, Y and Z; it makes it smaller,
             // about 1.79 instead of 2.39 degrees.
             ModellDrehen(P, 1, w.phi);
             ModellDrehen(P, 3, -w.phi);
         }},
        {'W',
         [](Programm& P, W w) {
             // The same tilt as for Q, with the second turn going the other way.
             ModellDrehen(P, 1, w.phi);
             ModellDrehen(P, 3, w.phi);
         }},
        {'A', [](Programm& P, W) { BaugruppeDateiAnbauen(P); }},
        {'B', [](Programm& P, W) { BaugruppeDateiSpeichern(P); }},
        {'S', [](Programm& P, W) { BauwerkSpeichern(P); }},
    };
    return tasten;
}

// The reference points into the program's own menu, so a change made through it lasts, but it
// becomes invalid as soon as P.Menue is replaced or grows. The menu must have been filled by
// HauptfensterAufbauen before the first call.
Menueintrag& MenuePunkt(Programm& P, Befehl b) {
    for (Menueintrag& m : P.Menue)
        if (m.Id == b) return m;
    // Reached when the menu is still empty or a command has no row in MenueTabelle. That is a
    // mistake in the program and not in the user's input, hence a logic_error instead of a message
    // box.
    throw std::logic_error("a command without a menu item");
}

}  // namespace q3d
