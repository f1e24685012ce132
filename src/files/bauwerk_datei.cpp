#include "files/bauwerk_datei.h"

#include <algorithm>

#include "files/felder.h"
#include "files/lesesicherung.h"
#include "files/steinzeilen.h"
#include "files/wiederherstellung.h"
#include "files/zuletzt.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/vorgang.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr int MarkerBreite = 5;
constexpr int LagenzahlBreite = 4;
constexpr int KastenBreite = 2;

const Dateifilter OeffnenFilter{"q3d", "", "*.q3d|*.q3d|*.*|*.*"};
const Dateifilter SpeichernFilter{"q3d", "", "*.q3d|*.q3d"};

// At most n characters of UTF-8 text.
std::string Zeichen(const std::string& s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

// An alias is written as stored; only a line break inside it would split
// its line and so the file, so those become blanks.
std::string OhneZeilenumbruch(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

std::string LagenVollMeldung(std::int32_t n) {
    return "Die Datei hat " + std::to_string(n) + " Lagen; übernommen sind die ersten " +
           std::to_string(MaxLagen) + ".";
}

// Discards the current building, in the order the file asks for it.
void BauwerkLeeren(Programm& P) {
    VerbautLoeschen(P);
    VorgabeLoeschen(P);
    for (Lgg& l : P.Lagen.Lagentabelle) l = Lgg{};
    P.Lagen.Lagenzahl = 1;
    P.Lagen.LageplanAktiv = false;
    if (Element* box = P.Form1.Suchen(Elementname::LageplanBox)) box->Sichtbar = false;
    P.Bauwerk.resize(1);
    P.Bauwerk[0] = SBw{};
    BildLoeschen(P.Sicht.SzModel);
    BildLoeschen(P.Sicht.SzBau);
    // The faces refer to the stones just released; should the file fail
    // before the view is rebuilt, no pick may reach them.
    P.Sicht.SzBau.AnzFl = 0;
    P.Sicht.SzModel.AnzFl = 0;
    P.AnzSteine = 0;
    HistorieLeeren(P);
}

bool LagenLesen(Programm& P, Textdatei& d, std::string& marker) {
    std::int32_t n = 0;
    if (!d.GanzzahlLesen(n) || !d.ZeileUeberspringen()) return false;
    if (n < 0) n = 0;  // a negative count names no layer
    const std::int32_t genommen = std::min(n, MaxLagen);
    P.Lagen.Lagenzahl = genommen + 1;
    for (std::int32_t k = 0; k < n; ++k) {
        double hoehe = 0;
        std::string alias;
        if (!d.ZahlLesen(hoehe) || !d.FeldLesen(-1, alias) || !d.ZeileUeberspringen()) return false;
        if (k < genommen) P.Lagen.Lagentabelle[static_cast<size_t>(k)] = {hoehe, Getrimmt(alias)};
    }
    if (n > genommen) P.io.meldungen->Meldung(LagenVollMeldung(n));
    return d.FeldLesen(MarkerBreite, marker);
}

bool VorgabeLesen(Programm& P, Textdatei& d, std::string& marker) {
    P.Material.VorgabeAktiv = 1;
    for (std::int32_t& n : P.Material.KastenAnz)
        if (!d.GanzzahlLesen(n)) return false;
    return d.ZeileUeberspringen() && d.FeldLesen(MarkerBreite, marker);
}

// Everything after opening.
Lesestand InhaltLesen(Programm& P, Textdatei& d, std::string& grund) {
    for (double& m : P.Sicht.SzBau.Matrix.m)
        if (!d.ZahlLesen(m)) return Lesestand::Fehler;
    std::string marker;
    if (!d.ZeileUeberspringen() || !d.FeldLesen(MarkerBreite, marker)) return Lesestand::Fehler;
    if (!marker.empty() && marker[0] == 'L' && !LagenLesen(P, d, marker)) return Lesestand::Fehler;
    if (!marker.empty() && marker[0] == 'M' && !VorgabeLesen(P, d, marker)) return Lesestand::Fehler;
    return SteineLesen(P, Nullvektor, &marker, grund);
}

}  // namespace

std::string NameAusPfad(const std::string& pfad) {
    const size_t trenner = pfad.find_last_of("/\\");
    const std::string datei = trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
    const size_t punkt = datei.find('.');
    return punkt == std::string::npos ? std::string() : datei.substr(0, punkt);
}

std::vector<std::string> BauwerkZeilen(const Programm& P) {
    std::vector<std::string> zeilen;
    std::string sicht;
    for (double m : P.Sicht.SzBau.Matrix.m) sicht += ZahlFeld(m);
    zeilen.push_back(sicht);

    const std::int32_t n = std::min(P.Lagen.Lagenzahl - 1, MaxLagen);
    if (n > 0) {
        zeilen.push_back("L   " + GanzzahlFeld(n, LagenzahlBreite));
        for (std::int32_t k = 0; k < n; ++k) {
            const Lgg& lage = P.Lagen.Lagentabelle[static_cast<size_t>(k)];
            zeilen.push_back(ZahlFeld(lage.Hoehe) + " " + OhneZeilenumbruch(lage.Alias));
        }
    }
    if (P.Material.VorgabeAktiv == 1) {
        std::string m = "M   ";
        for (std::int32_t anz : P.Material.KastenAnz) m += GanzzahlFeld(anz, KastenBreite);
        zeilen.push_back(m);
    }
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand != Geloescht) zeilen.push_back(SteinZeile(s.Stein));
    }
    return zeilen;
}

bool BauwerkSchreiben(Programm& P, const std::string& pfad) {
    if (!ZeilenSchreiben(P, BauwerkZeilen(P), pfad)) return false;
    HistorieLeeren(P);
    BauwerkUnveraendert(P);
    TitelZeichnen(P);
    return true;
}

bool BauwerkLesen(Programm& P, const std::string& pfad) {
    // A file that cannot be opened changes nothing: it is opened before the
    // building is discarded.
    if (!DateiOeffnen(P, pfad)) return false;
    Lesesicherung vorher(P, Lesesicherung::Art::Uebernehmen);
    BauwerkLeeren(P);
    P.Titel = Zeichen(NameAusPfad(pfad), MaxTitelLaenge);

    std::string grund;
    const Lesestand stand = InhaltLesen(P, Datei(P), grund);
    if (stand != Lesestand::Fertig) return LesenZuruecknehmen(P, vorher, stand, grund, pfad);
    if (!Datei(P).Schliessen()) return LesenZuruecknehmen(P, vorher, Lesestand::Fehler, grund, pfad);
    // The stock first: the redraw shows it in the preview and the palette.
    if (P.Material.VorgabeAktiv == 1) VorratBerechnen(P);
    BauNeuAufbauen(P);
    P.RefEcke = -1;
    BauwerkUnveraendert(P);
    return true;
}

bool BauwerkSpeichern(Programm& P) {
    const std::string pfad = P.Titel + ".q3d";
    if (!DateiErzeugen(P, pfad) || !BauwerkSchreiben(P, pfad)) return false;
    ZuletztMerken(P, pfad);
    return true;
}

void Eingabe1Click(Programm& P) {
    if (P.AnzSteine > 0 && !P.io.meldungen->Frage(VerwerfenFrage)) return;
    Dateifilter f = OeffnenFilter;
    f.Dateiname = P.Dateien.OpenDialog1;
    const auto pfad = P.io.dateiwahl->Oeffnen(f);
    if (!pfad) return;
    BauwerkOeffnen(P, *pfad);
}

void Ausgabe1Click(Programm& P) {
    Dateifilter f = SpeichernFilter;
    f.Dateiname = P.Titel;
    const auto pfad = P.io.dateiwahl->Speichern(f);
    if (pfad) BauwerkSpeichernUnter(P, *pfad);
}

bool BauwerkSpeichernUnter(Programm& P, const std::string& pfad) {
    // The building takes the file's name only once the file holds it: after
    // a failed write "Speichern" still goes to the file it came from.
    if (!DateiErzeugen(P, pfad) || !BauwerkSchreiben(P, pfad)) return false;
    P.Titel = Zeichen(NameAusPfad(pfad), MaxTitelLaenge);
    ZuletztMerken(P, pfad);
    BauNeuAufbauen(P);  // the header shows the new name
    return true;
}

void SpeichernClick(Programm& P) { BauwerkSpeichern(P); }

}  // namespace q3d
