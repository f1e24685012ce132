#include "material/vorgabe.h"

#include <string>
#include <vector>

#include "material/vorrat.h"
#include "material/vorratsanzeige.h"
#include "view/sicht.h"

namespace q3d {

namespace {

// One check box: the box it counts and from which count on it shows ticked
// (the captioned second check box of a base box stands for the second box).
struct Ankreuz {
    std::string Name;
    int Kasten;
    int AbAnzahl;
};

// Rows 20 pixels apart; coordinates inside the group box.
constexpr int Zeilenabstand = 20;
constexpr int SpalteErste = 8;
constexpr int SpalteZweite = 28;
constexpr int SpalteDritte = 128;
constexpr int KastenBreite = 100;
constexpr int KreuzBreite = 17;
constexpr int KreuzHoehe = 17;

int KastenIndex(const std::string& key) {
    for (int b = 0; b < KastenZahl; ++b)
        if (KastenNamen()[static_cast<size_t>(b)] == key) return b;
    return -1;
}

// The check box names follow the box keys: "C" plus the key without the
// "K" of the first series, with "1" and "2" behind it for the two check
// boxes of a base box (C61, C62, C6A, CGB, CQFK, CNS61).
std::string Kreuzname(const std::string& key) { return "C" + (key[0] == 'K' ? key.substr(1) : key); }

// The base boxes of one series, each with its supplement (none for K34).
struct Reihe {
    std::string Basis;
    std::string Ergaenzung;
};

std::vector<Reihe> ErsteSerie() {
    std::vector<Reihe> r;
    for (int n = 6; n <= 30; n += 2) r.push_back({"K" + std::to_string(n), "K" + std::to_string(n) + "A"});
    r.push_back({"K32", "K32B"});
    r.push_back({"K34", ""});
    return r;
}

std::vector<Reihe> ZweiteSerie() {
    std::vector<Reihe> r;
    for (int n = 6; n <= 18; n += 2) r.push_back({"NS" + std::to_string(n), "NS" + std::to_string(n) + "A"});
    return r;
}

std::string Beschriftung(const std::string& key) {
    if (key == "K32B") return "Kasten 32A+B";
    if (key == "KGB") return "Große Burg";
    if (key == "QFK") return "25 J. QFK";
    if (key == "MOS") return "Mosaik";
    if (key[0] == 'N') return "Neue Serie " + key.substr(2);
    return "Kasten " + key.substr(1);
}

// Every check box with its box, in the order of the group.
std::vector<Ankreuz> Ankreuzfelder() {
    std::vector<Ankreuz> a;
    for (const auto& serie : {ErsteSerie(), ZweiteSerie()})
        for (const Reihe& r : serie) {
            a.push_back({Kreuzname(r.Basis) + "1", KastenIndex(r.Basis), 1});
            a.push_back({Kreuzname(r.Basis) + "2", KastenIndex(r.Basis), 2});
            if (!r.Ergaenzung.empty()) a.push_back({Kreuzname(r.Ergaenzung), KastenIndex(r.Ergaenzung), 1});
        }
    for (const char* key : {"QFK", "KGB", "MOS"}) a.push_back({Kreuzname(key), KastenIndex(key), 1});
    return a;
}

Element Kind(const std::string& name, Elementart art, int x, int y, int breite, int hoehe,
             const std::string& text) {
    Element e;
    e.Name = name;
    e.Art = art;
    e.Eltern = Elementname::Vorgabe;
    e.x = x;
    e.y = y;
    e.Breite = breite;
    e.Hoehe = hoehe;
    e.Text = text;
    return e;
}

void Kopf(Formular& f, const std::string& name, int x, int y, const std::string& text) {
    Element e = Kind(name, Elementart::Beschriftung, x, y, KastenBreite, 16, text);
    e.Fett = true;
    f.Hinzufuegen(e);
}

void Kreuz(Formular& f, const std::string& name, int x, int y, int breite, const std::string& text) {
    f.Hinzufuegen(Kind(name, Elementart::Ankreuzfeld, x, y, breite, KreuzHoehe, text));
}

// One series under its heading; returns the y below its last row.
int SerieAufbauen(Formular& f, const std::vector<Reihe>& serie, int y) {
    for (const Reihe& r : serie) {
        Kreuz(f, Kreuzname(r.Basis) + "1", SpalteErste, y, KreuzBreite, "");
        Kreuz(f, Kreuzname(r.Basis) + "2", SpalteZweite, y, KastenBreite, Beschriftung(r.Basis));
        if (!r.Ergaenzung.empty())
            Kreuz(f, Kreuzname(r.Ergaenzung), SpalteDritte, y, KastenBreite, Beschriftung(r.Ergaenzung));
        y += Zeilenabstand;
    }
    return y;
}

}  // namespace

std::string KastenBeschriftung(int kasten) {
    const std::string& key = KastenNamen()[static_cast<size_t>(kasten)];
    return KreuzeVon(kasten) == 0 ? key : Beschriftung(key);
}

int KreuzeVon(int kasten) {
    int n = 0;
    for (const Ankreuz& a : Ankreuzfelder()) n += a.Kasten == kasten;
    return n;
}

void VorgabeAufbauen(Formular& f) {
    Element gruppe;
    gruppe.Name = Elementname::Vorgabe;
    gruppe.Art = Elementart::Gruppe;
    gruppe.x = 948;
    gruppe.y = 0;
    gruppe.Breite = 237;
    gruppe.Hoehe = 641;
    gruppe.Text = "Materialvorgabe";
    gruppe.Fett = true;
    gruppe.Sichtbar = false;
    f.Hinzufuegen(gruppe);

    Element x = Kind("Uebernehmen", Elementart::Knopf, 237 - 8 - 21, 4, 21, 21, "X");
    x.BeiKlick = UebernehmenClick;
    f.Hinzufuegen(x);

    int y = 28;
    Kopf(f, "GrundKopf", SpalteErste, y, "Grundkästen");
    Kopf(f, "ErgaenzungKopf", SpalteDritte, y, "Ergänzungskästen ");
    y += Zeilenabstand;
    Kopf(f, "GknfKopf", SpalteErste, y, "GKNF");
    y = SerieAufbauen(f, ErsteSerie(), y + Zeilenabstand);
    Kopf(f, "GknsKopf", SpalteErste, y + 4, "GKNS");
    y = SerieAufbauen(f, ZweiteSerie(), y + 4 + Zeilenabstand);
    Kopf(f, "SonderKopf", SpalteErste, y + 4, "Sonderkästen");
    y += 4 + Zeilenabstand;
    for (const char* key : {"QFK", "KGB", "MOS"}) {
        Kreuz(f, Kreuzname(key), SpalteZweite, y, KastenBreite, Beschriftung(key));
        y += Zeilenabstand;
    }
}

void Vorgabe1Click(Programm& P) {
    P.Form1[Elementname::Vorgabe].Sichtbar = true;
    if (P.Material.VorgabeAktiv != 1) return;
    for (const Ankreuz& a : Ankreuzfelder())
        P.Form1[a.Name].Angekreuzt = P.Material.KastenAnz[static_cast<size_t>(a.Kasten)] >= a.AbAnzahl;
}

void UebernehmenClick(Programm& P) {
    VorgabeLoeschen(P);
    for (const Ankreuz& a : Ankreuzfelder())
        if (P.Form1[a.Name].Angekreuzt) KastenZaehlen(P, a.Kasten);
    P.Form1[Elementname::Vorgabe].Sichtbar = false;
    VorratBerechnen(P);
    // The stock figure of the preview, the palette's marks and the title
    // line's selection follow at once.
    VorratNeuZeichnen(P);
}

}  // namespace q3d
