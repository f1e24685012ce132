/*
 * Carries out a command line call: opens a building, applies boxes and a subassembly, then writes
 * each output asked for. AusgabenSchreiben runs the steps in a fixed order and stops at the first
 * failure: preparation, saving, lists, stability report, then pictures, instructions and photo.
 * The steps share the building in P, so each sees what the earlier ones did to it. Lists are
 * rebuilt before they are written, and layers are worked out only when a step needs them. The
 * result is an exit code that tells a wrong call from a failed file.
 */
#include "kommando/ausfuehren.h"

#include "ausgabe/anleitung.h"
#include "ausgabe/ausgaben.h"
#include "ausgabe/csv_export.h"
#include "ausgabe/foto.h"
#include "ausgabe/gltf_export.h"
#include "ausgabe/obj_export.h"
#include "ausgabe/stl_export.h"
#include "ausgabe/webseite.h"
#include "ausgabe/utf8_datei.h"
#include "fenster/hauptfenster.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "layers/lagen.h"
#include "layers/lageplan.h"
#include "material/listen.h"
#include "material/listenfenster.h"
#include "material/steinsuche.h"
#include "material/textexport.h"
#include "material/vorrat.h"
#include "model/pruefen.h"
#include "platform/sicheres_schreiben.h"
#include "statik/standfestigkeit.h"
#include "view/sicht.h"

namespace q3d {

namespace {

// The messages of the menu items whose lists the command line writes.
constexpr const char* KeineVorgabeMeldung =
    "Für die Auflistung des Steineevorrats ist eine Materialvorgabe notwendig.";

// Shows `fehler` when `ok` is false and passes `ok` on. The writers fill `fehler` while the first
// argument is evaluated; it is taken by reference and read only afterwards.
bool Geschrieben(Programm& P, bool ok, const std::string& fehler) {
    if (!ok) P.io.meldungen->Fehler(fehler);
    return ok;
}

// Brings layers and stone list up to date for the writers that follow. A building without stones
// is an error here, so no empty list is written.
bool Steineliste(Programm& P) {
    if (P.AnzSteine >= 1) {
        LagenAuffrischen(P);
        BausteinListe(P);
        return true;
    }
    P.io.meldungen->Fehler(KeineGebautenSteine);
    return false;
}

bool Vorbereiten(Programm& P, const Aufrufoptionen& o) {
    if (!o.Datei.empty() && !BauwerkLesen(P, o.Datei)) return false;
    if (o.Kaesten) {
        VorgabeLoeschen(P);
        // KastenZaehlen adds one box per call: a count of 3 means three calls, 0 none. The stock
        // is worked out once, after the last box.
        for (int b = 0; b < KastenZahl; ++b)
            for (int n = 0; n < (*o.Kaesten)[static_cast<size_t>(b)]; ++n) KastenZaehlen(P, b);
        VorratBerechnen(P);
    }
    if (!o.Anbau.empty()) {
        // The reference point must be given whenever Anbau is; it is read here without a check.
        P.RefPkt = *o.Referenzpunkt;
        P.RefPktGesetzt = true;
        const bool ok = DateiOeffnen(P, o.Anbau) && BaugruppeLesen(P, o.Anbau);
        // The pictures show the building as after opening, without the mark.
        P.RefPktGesetzt = false;
        if (!ok) return false;
    }
    if (o.Kaesten || !o.Anbau.empty()) BauNeuAufbauen(P);  // the title names the boxes
    return true;
}

bool Listen(Programm& P, const Aufrufoptionen& o) {
    std::string fehler;
    // The && matters: MatTab is written only after Steineliste has filled it.
    if (!o.Steinliste.empty() && !(Steineliste(P) && BausteinlisteSchreiben(P, P.Material.MatTab, o.Steinliste))) return false;
    if (!o.Vorrat.empty()) {
        if (P.Material.VorgabeAktiv == 0) {
            P.io.meldungen->Fehler(KeineVorgabeMeldung);
            return false;
        }
        VorratListe(P);
        if (!VorratsdateiSchreiben(P, o.Vorrat)) return false;
    }
    for (const auto& [pfad, art] : {std::pair{&o.Csv, CsvArt::Skript}, std::pair{&o.CsvExcel, CsvArt::Tabellenkalkulation}})
        if (!pfad->empty() &&
            !(Steineliste(P) && Geschrieben(P, GanzeDateiSchreiben(*pfad, CsvText(P, art), fehler), fehler)))
            return false;
    if (!o.Obj.empty() && !Geschrieben(P, ObjSchreiben(o.Obj, BauwerkObjekte(P), P.Titel, fehler), fehler))
        return false;
    if (!o.Katalog.empty() &&
        !Geschrieben(P, ObjSchreiben(o.Katalog, KatalogObjekte(), "Katalog", fehler), fehler))
        return false;
    if (!o.Gltf.empty() && !Geschrieben(P, GlbSchreiben(P, o.Gltf, fehler), fehler)) return false;
    if (!o.Stl.empty()) {
        // Without a stone name the whole building goes into the file, otherwise just that one
        // stone.
        const bool ok = o.Stein.empty() ? StlSchreiben(P, o.Stl, fehler) : StlSteinSchreiben(o.Stein, o.Stl, fehler);
        if (!Geschrieben(P, ok, fehler)) return false;
    }
    if (!o.Html.empty() && !Geschrieben(P, WebseiteSchreiben(P, o.Html, fehler), fehler)) return false;
    return true;
}

// --save: as "Speichern unter", except that standard output gives the
// building no new name.
bool Speichern(Programm& P, const std::string& pfad) {
    if (!IstStandardausgabe(pfad)) return BauwerkSpeichernUnter(P, pfad);
    return DateiErzeugen(P, pfad) && BauwerkSchreiben(P, pfad);
}

// --stability (and --layer-steps): the report on standard output. A
// building with overlapping stones is not judged, layer by layer neither.
bool Standbericht(Programm& P, const Aufrufoptionen& o) {
    // A friction value from the call applies to this report only; P.Statik.Reibung is not changed.
    const double mu = o.Reibung.value_or(P.Statik.Reibung);
    std::string text;
    if (!o.Lagenschritte) {
        text = StandBericht(P, StandfestigkeitBerechnen(P, mu));
    } else if (const Pruefbefund b = BauwerkPruefen(P); !b.Ueberschneidend.empty()) {
        text = PruefMeldung({{}, b.Ueberschneidend}) + "\n";
    } else {
        // Lagenzahl 1 means that no layers exist yet; they are worked out first if there are
        // stones.
        if (P.Lagen.Lagenzahl == 1 && P.AnzSteine >= 1) LageneinteilungErneuern(P);
        text = LagenBericht(P, LagenschritteBerechnen(P, mu));
    }
    std::string fehler;
    return Geschrieben(P, GanzeDateiSchreiben(StandardausgabePfad, text, fehler), fehler);
}

}  // namespace

std::string FormatFehltText(Bildformat format) {
    const char* name = format == Bildformat::Webp ? "WebP" : format == Bildformat::Jpeg ? "JPEG" : "PNG";
    return std::string("Das Bildformat ") + name + " kann diese Qt-Installation nicht schreiben" +
           (format == Bildformat::Webp ? "; dafür fehlt ihr ein Modul (Debian-Paket qt6-image-formats-plugins)."
                                       : ".");
}

// The wording follows the number of layers: 0 gives "keine Lagen", 1 "eine Lage", 3 "3 Lagen".
std::string LageFehltText(int lage, int lagen) {
    return "Die Lage " + std::to_string(lage) + " gibt es nicht: das Bauwerk hat " +
           (lagen == 0 ? std::string("keine Lagen") : lagen == 1 ? std::string("eine Lage")
                                                               : std::to_string(lagen) + " Lagen") +
           ".";
}

int AusgabenSchreiben(Programm& P, const Aufrufoptionen& o) {
    // The building view of the size asked for; the layer plan takes its
    // width and its height less the plan's heading.
    P.io.bau->Groesse(o.Breite, o.Hoehe);
    P.Form1[Elementname::Bau].Breite = o.Breite;
    P.Form1[Elementname::Bau].Hoehe = o.Hoehe;
    FormActivate(P);

    // Tested before anything is read or written, so a format that cannot be written leaves no
    // other output behind.
    if (!o.Bild.empty() && !P.io.bildausgabe->Kann(o.BildFormat)) {
        P.io.meldungen->Meldung(FormatFehltText(o.BildFormat));
        return AufrufFehlerCode;
    }
    if (!Vorbereiten(P, o)) return DateiFehlerCode;
    // Saved after Vorbereiten, so the file holds the added boxes and the subassembly.
    if (!o.Speichern.empty() && !Speichern(P, o.Speichern)) return DateiFehlerCode;
    if (!Listen(P, o)) return DateiFehlerCode;
    if (o.Standfestigkeit && !Standbericht(P, o)) return DateiFehlerCode;

    // The view is adjusted only for pictures, instructions and photos; the outputs above do
    // without it.
    if (o.Bild.empty() && o.Anleitung.empty() && o.Foto.empty() && o.Pov.empty()) return ErfolgCode;
    if (o.Breite != BauBreite || o.Hoehe != BauHoehe) {
        // Another size keeps the scale and the middle of the view.
        P.Sicht.SzBau.Matrix(0, 3) += (o.Breite - BauBreite) / 2.0;
        P.Sicht.SzBau.Matrix(1, 3) += (o.Hoehe - BauHoehe) / 2.0;
        P.Lagen.LageplanAktiv = false;
        BauNeuAufbauen(P);
    }
    if (!o.Bild.empty()) {
        if (o.Lage) {
            if (P.Lagen.Lagenzahl == 1 && P.AnzSteine >= 1) LageneinteilungErneuern(P);
            // Lagenzahl counts one more than there are layers: with 4, layers up to 3 can be shown
            // and 4 is refused as a wrong call.
            const int lagen = P.Lagen.Lagenzahl - 1;
            if (*o.Lage > lagen) {
                P.io.meldungen->Meldung(LageFehltText(*o.Lage, lagen));
                return AufrufFehlerCode;
            }
            P.Lagen.AktuelleLage = *o.Lage;
            LageplanZeigen(P);
        }
        // With a layer given, the picture comes from the plan that LageplanZeigen has just drawn,
        // otherwise from the building view.
        if (!BildSchreiben(P, o.Lage ? *P.io.lageplan : *P.io.bau, o.Bild, o.BildFormat)) return DateiFehlerCode;
    }
    // Has to be set before AnleitungSchreiben, which gets no options of its own beyond P and the
    // path.
    P.Anleitung = o.Anleitungswahl;
    if (!o.Anleitung.empty() && !AnleitungSchreiben(P, o.Anleitung)) return DateiFehlerCode;
    std::string fehler;
    if (!o.Pov.empty() && !Geschrieben(P, PovSchreiben(P, o.Pov, o.Guete, fehler), fehler)) return DateiFehlerCode;
    if (!o.Foto.empty() && !FotoSchreiben(P, o.Foto, o.Guete)) return DateiFehlerCode;
    return ErfolgCode;
}

}  // namespace q3d
