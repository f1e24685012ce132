/*
 * Fills one grid with either of two views, the layers of the table or the layers a fresh division
 * would give, and acts on clicks in its cells. Both views lay the box out first, then write the
 * cells and fit the widths last. LagenSelectCell sends a click on by its column, and the handlers
 * read numbers and heights back from the cell texts, which the user can edit. After a change to
 * the table the view is built anew, because rows and layer numbers shift. The menu handlers choose
 * a layer and leave the drawing to LageplanZeigen.
 */
#include "layers/lagenbox.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "layers/lagen.h"
#include "layers/lageplan.h"
#include "material/listenfenster.h"
#include "programm/zahltext.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr int SpalteNr = 0, SpalteCm = 1, SpalteSteine = 2, SpalteAnzahl = 3, SpalteAlias = 4,
              SpalteMark = 5, SpalteEntf = 6, SpalteZeig = 7;
// Only a sign for the user: the click handlers go by column and row and do not look at this text.
constexpr const char* Klck = "Klck";
constexpr int BoxBreite = 331;
const std::vector<int> Spaltenbreiten{28, 46, 44, 42, 64, 26, 25, 24};

// The columns as wide as their texts need in the window's font.
void BoxEinpassen(Programm& P) { FensterEinpassen(P, Elementname::LagenBox, Elementname::Lagen, BoxBreite, Spaltenbreiten, {Elementname::SchliessLagen}); }

Element& Box(Programm& P) { return P.Form1[Elementname::LagenBox]; }
Gitterdaten& Gitter(Programm& P) { return P.Form1[Elementname::Lagen].Gitter; }
// The heading doubles as the record of which view is shown, so it must be set from the two
// constants and not from another text.
bool EinfuegenAnsicht(Programm& P) { return P.Form1[Elementname::LagKopf].Text == EinfuegenKopf; }
char Trenner(const Programm& P) { return P.Region.Dezimaltrenner; }

// Heights in the grid: centimetres by the pattern "%7.3f" in the regional notation.
std::string Zentimeter(const Programm& P, double mm) {
    char puffer[64];
    // Tenths of a millimetre divided out to centimetres leave three decimals: 96 mm becomes "
    // 9.600". A height read back from the grid is therefore exact to 0.01 mm only.
    std::snprintf(puffer, sizeof puffer, "%7.3f", mm / 10);
    std::string s = puffer;
    for (char& c : s)
        if (c == '.') c = Trenner(P);
    return s;
}

// A cell read back as a number; on failure the conversion error is shown.
std::optional<double> ZellZahl(Programm& P, const std::string& text) {
    // Reads with the same separator that Zentimeter writes, so an untouched cell can be read back.
    std::optional<double> z = ZahlLesen(text, Trenner(P));
    if (!z) P.io.meldungen->Fehler(KeineZahlMeldung(text, Trenner(P)));
    return z;
}

std::optional<int> ZellGanzzahl(Programm& P, const std::string& text) {
    const std::optional<int> z = GanzzahlLesen(text, Trenner(P));
    if (!z) P.io.meldungen->Fehler(KeineGanzzahlMeldung(text));
    return z;
}

// The building's highest point above the base, as the row "Ges." shows it.
double Gesamthoehe(const Programm& P) { return P.Sicht.SzBau.Grenzen.yMax - LagenBasis(P); }

// Sets the row count, empties the cells and lays the box out.
void BoxAuslegen(Programm& P, int zeilen, const char* kopf) {
    Gitterdaten& g = Gitter(P);
    g.Zeilen = zeilen;
    g.Anpassen();
    // The other view may have filled cells that this one leaves empty, and an old row number would
    // change what a click does.
    for (auto& zeile : g.Zellen)
        for (auto& zelle : zeile) zelle.clear();
    // Two rows more than there are lines, and 5 pixels. Five rows need 7 * 18 + 5 = 131, which
    // gives a box of 172 and a grid of 128; a box that would be taller than the building view ends
    // 10 pixels short of it.
    const int noetig = (zeilen + 2) * LagenZeilenhoehe + 5;
    const int bauHoehe = P.Form1[Elementname::Bau].Hoehe;
    Element& box = Box(P);
    box.Hoehe = bauHoehe < noetig + 41 ? bauHoehe - 10 : noetig + 41;
    Element& gitter = P.Form1[Elementname::Lagen];
    gitter.Hoehe = box.Hoehe - 44;
    box.x = 0;
    box.y = 0;
    Element& knopf = P.Form1[Elementname::SchliessLagen];
    knopf.x = gitter.Breite - knopf.Breite;
    P.Form1[Elementname::LagKopf].Text = kopf;
    box.Sichtbar = true;
}

void KopfZeilenSchreiben(Gitterdaten& g) {
    static constexpr const char* Kopf0[] = {"Lage", "Bauhöhe", "Bauhöhe", "Anzahl", "Alias-Name", "Mark.", "Entf.", "Zeig"};
    static constexpr const char* Kopf1[] = {" Nr.", "  [cm]", "[Steine]", "Steine", "der Lage", "Lage", "Lage", "Lage"};
    for (int s = 0; s < 8; ++s) {
        g.Zelle(s, 0) = Kopf0[s];
        g.Zelle(s, 1) = Kopf1[s];
    }
}

// Must be the last row: LagenSelectCell ignores clicks there, and LageMarkieren takes its height
// as the upper bound of the topmost layer.
void GesamtZeile(Programm& P, int zeile, int summe) {
    Gitterdaten& g = Gitter(P);
    g.Zelle(SpalteNr, zeile) = "Ges.";
    g.Zelle(SpalteCm, zeile) = Zentimeter(P, Gesamthoehe(P));
    g.Zelle(SpalteAnzahl, zeile) = std::to_string(summe);
}

// A layer that could be made: its lowest stone bottom above the base, in millimetres, and the
// number of stones gathered in it.
struct Kandidat {
    double Hoehe = 0;
    int Anzahl = 0;
};

// The layers a fresh division of the building would give, with their stone
// counts: the gathering rule of the layer division on a list of its own.
std::vector<Kandidat> KandidatenSammeln(Programm& P) {
    // Kept apart from P.Lagen, so that looking at the candidates leaves the division and its alias
    // names alone.
    std::vector<Kandidat> liste;
    const double B = LagenBasis(P);
    bool voll = false;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        if (P.Bauwerk[static_cast<size_t>(i)].Zustand == Geloescht) continue;
        const double d = SteinBoden(P, i) - B;
        if (liste.empty()) {
            liste.push_back({d, 1});
            continue;
        }
        const Einordnung e = Einordnen(
            static_cast<int>(liste.size()), [&](int k) { return liste[static_cast<size_t>(k - 1)].Hoehe; }, d);
        if (e.art == Einordnung::Gehoert) {
            Kandidat& c = liste[static_cast<size_t>(e.k - 1)];
            ++c.Anzahl;
            if (d < c.Hoehe) c.Hoehe = d;
        } else if (e.art != Einordnung::Nirgends) {
            if (liste.size() >= static_cast<size_t>(MaxLagen)) {
                voll = true;
                continue;
            }
            // The layer number counts from 1 and the list from 0, so e.k is already the place just
            // after layer k: a height above layer 2 goes to index 2.
            const size_t stelle = e.art == Einordnung::Unten ? 0 : static_cast<size_t>(e.k);
            liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(stelle), Kandidat{d, 1});
        }
    }
    if (voll) P.io.meldungen->Meldung(LagenVollMeldung);
    return liste;
}

// "Mark.": marks the stones whose bottoms lie between the height of the row
// and that of the next row, both as the grid shows them.
void LageMarkieren(Programm& P, int zeile) {
    Gitterdaten& g = Gitter(P);
    // Both bounds are read before anything changes, so that a cell that holds
    // no number leaves the marks as they were.
    const std::optional<double> lo = ZellZahl(P, g.Zelle(SpalteCm, zeile));
    if (!lo) return;
    // In millimetres, like the bottoms below; it holds when the next row shows no height.
    double hi = 10000;
    const std::string& naechste = g.Zelle(SpalteCm, zeile + 1);
    if (!naechste.empty()) {
        const std::optional<double> h = ZellZahl(P, naechste);
        if (!h) return;
        hi = *h * 10;
    }
    const double B = LagenBasis(P);
    for (int i = 1; i <= P.AnzSteine; ++i) {
        SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht) continue;
        // The small addition settles bottoms that lie on a bound: with rows at 9.6 and 19.2 cm, a
        // bottom of 96 mm becomes 96.0001 and is marked, while 192 mm becomes 192.0001 and is left
        // to the next row.
        const double b = s.Grenzen.yMin - B + 0.0001;
        // Stones outside the range go back to Normal, so a click replaces the earlier marks
        // instead of adding to them.
        s.Zustand = (b > *lo * 10 && b < hi) ? Markiert : Normal;
    }
    SzeneZeichnen(P, P.Sicht.SzBau);
    // The plan covers the building view while it is shown: show the marks there too.
    if (P.Lagen.LageplanAktiv) LageplanZeigen(P);
}

void LageEntfernenKlick(Programm& P, int zeile) {
    Gitterdaten& g = Gitter(P);
    const std::optional<int> n = ZellGanzzahl(P, g.Zelle(SpalteNr, zeile));
    if (!n) return;
    // The cell for layer 1 is empty, but a click on it still arrives here.
    if (*n == 1) {
        P.io.meldungen->Meldung("Die Lage 1 kann nicht entfernt werden.");
        return;
    }
    if (!P.io.meldungen->Frage("Sollen die Steine der Lage " + g.Zelle(SpalteNr, zeile) + " der Lage " +
                               g.Zelle(SpalteNr, zeile - 1) + " zugeordnet werden?"))
        return;
    // A number the user typed that names no layer removes nothing.
    if (*n < 2 || *n > P.Lagen.Lagenzahl - 1) return;
    // No stone is touched: the recount places each by the highest layer that begins at or below
    // it, which is now the one beneath.
    LageEntfernen(P, *n);
    LagenstatistikNeu(P);
    LagenuebersichtZeigen(P);
}

void LageEinfuegenKlick(Programm& P, int zeile) {
    Gitterdaten& g = Gitter(P);
    // A row with a number is a layer already.
    if (!g.Zelle(SpalteNr, zeile).empty()) return;
    const std::optional<double> cm = ZellZahl(P, g.Zelle(SpalteCm, zeile));
    if (!cm) return;
    const double h = *cm * 10;
    LagenZustand& L = P.Lagen;
    // Finds the place that keeps the table ascending. With layers at 0, 96 and 192, a height of
    // 100 passes 192 and stops at 96, so it becomes layer 3; a height below them all becomes layer
    // 1.
    int stelle = 1;
    for (int k = L.Lagenzahl - 1; k >= 1; --k) {
        const double t = L.Lagentabelle[static_cast<size_t>(k - 1)].Hoehe;
        if (t == h) return;
        if (t < h) {
            stelle = k + 1;
            break;
        }
    }
    if (!LageEinfuegen(P, stelle, h)) {
        P.io.meldungen->Meldung(LagenVollMeldung);
        return;
    }
    // The candidates are matched again, and the row just inserted now shows its layer number. The
    // statistics are left as they are, since the overview and the plan count anew before they show
    // anything.
    LageneinfuegenZeigen(P);
}

void LageZeigenKlick(Programm& P, int zeile) {
    const std::string& nr = Gitter(P).Zelle(SpalteNr, zeile);
    if (nr.empty()) return;
    const std::optional<int> n = ZellGanzzahl(P, nr);
    if (!n) return;
    // A typed number may lie outside the division; LageplanZeigen brings it into range before the
    // table is read.
    P.Lagen.AktuelleLage = *n;
    LageplanZeigen(P);
}

}  // namespace

// Creates the elements that the rest of the code looks up by name, so this must run before a view
// is shown. The box starts hidden, and BoxAuslegen later replaces its place and height.
void LagenBoxAufbauen(Formular& f) {
    Element box;
    box.Name = Elementname::LagenBox;
    box.Art = Elementart::Gruppe;
    box.x = 328;
    box.y = 152;
    box.Breite = BoxBreite;
    box.Hoehe = 177;
    box.Sichtbar = false;
    f.Hinzufuegen(box);

    Element kopf;
    kopf.Name = Elementname::LagKopf;
    kopf.Art = Elementart::Beschriftung;
    kopf.Eltern = Elementname::LagenBox;
    kopf.x = 8;
    kopf.y = 12;
    kopf.Breite = 200;
    kopf.Hoehe = 20;
    kopf.Text = UebersichtKopf;
    kopf.SchriftGroesse = 12;  // 16 pixels
    kopf.Fett = true;
    f.Hinzufuegen(kopf);

    Element gitter;
    gitter.Name = Elementname::Lagen;
    gitter.Art = Elementart::Gitter;
    gitter.Eltern = Elementname::LagenBox;
    gitter.x = 4;
    gitter.y = 40;
    gitter.Breite = 323;
    gitter.Hoehe = 177 - 44;
    Gitterdaten& g = gitter.Gitter;
    g.Spalten = 8;
    g.Zeilen = 3;
    g.FesteSpalten = 0;
    // The two heading rows that KopfZeilenSchreiben fills; layer k therefore stands in row k + 1.
    g.FesteZeilen = 2;
    g.Editierbar = true;
    g.Zeilenhoehe = LagenZeilenhoehe;
    g.Anpassen();
    g.Spaltenbreiten = Spaltenbreiten;
    gitter.BeiZellwahl = LagenSelectCell;
    f.Hinzufuegen(gitter);

    Element knopf;
    knopf.Name = Elementname::SchliessLagen;
    knopf.Art = Elementart::Knopf;
    knopf.Eltern = Elementname::LagenBox;
    knopf.Text = "X";
    knopf.Breite = 25;
    knopf.Hoehe = 25;
    knopf.x = gitter.Breite - knopf.Breite;
    knopf.y = 8;
    knopf.BeiKlick = SchliessLagenClick;
    f.Hinzufuegen(knopf);
}

void LagenAufbauen(Programm& P) {
    LagenBoxAufbauen(P.Form1);
    LageplanBoxAufbauen(P.Form1);
    LagenZustand& L = P.Lagen;
    // LpPlanZeichnen empties these lists and fills them again for each plan, so room reserved once
    // spares them growing step by step.
    L.LpSteine.reserve(LpSteinKapazitaet);
    L.LpFlaechen.reserve(LpFlKapazitaet);
    L.LpFolge.reserve(LpFlKapazitaet);
    L.LpTexte.reserve(LpTextKapazitaet);
}

// Splits h into whole units of 25 and a rest, then takes the coarsest fraction that leaves less
// than a sixteenth over. For 55 the rest is 5: halves and quarters give 0, one eighth leaves
// 1.875, which is more than 1.5625, so sixteenths give "2  3/16". Rounding is downwards, and a
// rest below a sixteenth is dropped.
std::string HoeheInSteinen(double h) {
    constexpr double U = 25;
    const double q = std::trunc(h / U);
    const double r = h - q * U;
    const std::string ganz = std::to_string(static_cast<long long>(q));
    if (r < U / 16) return ganz;
    for (int p : {2, 4, 8, 16}) {
        const double f = std::trunc(r * p / U);
        if (r - f * U / p < U / 16 || p == 16)
            return ganz + "  " + std::to_string(static_cast<long long>(f)) + "/" + std::to_string(p);
    }
    return ganz;  // not reached
}

void LagenuebersichtZeigen(Programm& P) {
    const int N = P.Lagen.Lagenzahl - 1;
    // Two heading rows, N layers and the total: with three layers Lagenzahl is 4, which gives 6
    // rows, the layers in rows 2 to 4 and the total in row 5.
    BoxAuslegen(P, P.Lagen.Lagenzahl + 2, UebersichtKopf);
    Gitterdaten& g = Gitter(P);
    KopfZeilenSchreiben(g);
    // One count of the whole building serves every row.
    LagenstatistikNeu(P);
    int summe = 0;
    for (int k = 1; k <= N; ++k) {
        const Lgg& l = P.Lagen.Lagentabelle[static_cast<size_t>(k - 1)];
        const int zeile = k + 1;
        const int anzahl = LagenSumme(P, k);
        g.Zelle(SpalteNr, zeile) = std::to_string(k);
        g.Zelle(SpalteCm, zeile) = Zentimeter(P, l.Hoehe);
        g.Zelle(SpalteSteine, zeile) = HoeheInSteinen(l.Hoehe);
        g.Zelle(SpalteAnzahl, zeile) = std::to_string(anzahl);
        g.Zelle(SpalteAlias, zeile) = l.Alias;
        g.Zelle(SpalteMark, zeile) = Klck;
        g.Zelle(SpalteEntf, zeile) = Klck;
        g.Zelle(SpalteZeig, zeile) = Klck;
        summe += anzahl;
    }
    GesamtZeile(P, P.Lagen.Lagenzahl + 1, summe);
    g.Zelle(SpalteEntf, 2).clear();  // layer 1 cannot be removed
    BoxEinpassen(P);
}

void LageneinfuegenZeigen(Programm& P) {
    const std::vector<Kandidat> liste = KandidatenSammeln(P);
    const int n = static_cast<int>(liste.size());
    BoxAuslegen(P, n + 3, EinfuegenKopf);
    Gitterdaten& g = Gitter(P);
    KopfZeilenSchreiben(g);
    // In this view the column inserts a layer instead of removing one.
    g.Zelle(SpalteEntf, 0) = "Einf";
    const LagenZustand& L = P.Lagen;
    int summe = 0;
    for (int j = 1; j <= n; ++j) {
        const Kandidat& c = liste[static_cast<size_t>(j - 1)];
        // A candidate counts as present when a layer begins less than 1 mm from it, so 96.0
        // matches a layer at 96.4; the first match from below wins. Heights that went through the
        // grid are rounded and would often fail an exact comparison.
        int treffer = 0;
        for (int k = 1; k <= L.Lagenzahl - 1 && treffer == 0; ++k)
            if (std::abs(L.Lagentabelle[static_cast<size_t>(k - 1)].Hoehe - c.Hoehe) < 1.0) treffer = k;
        const int zeile = j + 1;
        // Only a row with a layer behind it can show a plan; the others offer insertion.
        // LageEinfuegenKlick relies on their number cell staying empty.
        if (treffer > 0) {
            g.Zelle(SpalteNr, zeile) = std::to_string(treffer);
            g.Zelle(SpalteAlias, zeile) = L.Lagentabelle[static_cast<size_t>(treffer - 1)].Alias;
            g.Zelle(SpalteZeig, zeile) = Klck;
        } else {
            g.Zelle(SpalteEntf, zeile) = Klck;
        }
        g.Zelle(SpalteCm, zeile) = Zentimeter(P, c.Hoehe);
        g.Zelle(SpalteSteine, zeile) = HoeheInSteinen(c.Hoehe);
        g.Zelle(SpalteAnzahl, zeile) = std::to_string(c.Anzahl);
        g.Zelle(SpalteMark, zeile) = Klck;
        summe += c.Anzahl;
    }
    GesamtZeile(P, n + 2, summe);
    BoxEinpassen(P);
}

void LagenSelectCell(Programm& P, int spalte, int zeile) {
    const Gitterdaten& g = Gitter(P);
    // Leaves out the two heading rows and the total, so the handlers can count on a row below the
    // clicked one.
    if (zeile < 2 || zeile >= g.Zeilen - 1) return;
    switch (spalte) {
        case SpalteMark:
            LageMarkieren(P, zeile);
            break;
        case SpalteEntf:
            if (EinfuegenAnsicht(P))
                LageEinfuegenKlick(P, zeile);
            else
                LageEntfernenKlick(P, zeile);
            break;
        case SpalteZeig:
            LageZeigenKlick(P, zeile);
            break;
        default:
            break;
    }
}

void SchliessLagenClick(Programm& P) {
    // The insert view lists candidates, not layers: its rows hold no alias
    // names to take over.
    if (!EinfuegenAnsicht(P)) {
        Gitterdaten& g = Gitter(P);
        // Alias names typed into the grid go into the table here, on closing. The second bound
        // stops before the total row should the table hold more layers than the grid was built
        // for.
        for (int k = 1; k <= P.Lagen.Lagenzahl - 1 && k + 1 < g.Zeilen - 1; ++k)
            P.Lagen.Lagentabelle[static_cast<size_t>(k - 1)].Alias = g.Zelle(SpalteAlias, k + 1);
    }
    Box(P).Sichtbar = false;
}

void LagUebersiClick(Programm& P) {
    if (P.AnzSteine < 1) {
        P.io.meldungen->Meldung("Es gibt noch keine gebauten Steine.");
        return;
    }
    // An existing division is kept, with the layers the user inserted or removed and their names.
    if (P.Lagen.Lagenzahl == 1) LageneinteilungErneuern(P);
    LagenuebersichtZeigen(P);
}

void Lageneinfgen1Click(Programm& P) { LageneinfuegenZeigen(P); }

void LageplanAmRefPkt(Programm& P) {
    if (!P.RefPktGesetzt) {
        P.io.meldungen->Meldung("Referenzpunkt fehlt!");
        return;
    }
    // The height goes in as it is, since LageVonHoehe subtracts the base itself. Without a
    // division the answer is 1.
    P.Lagen.AktuelleLage = LageVonHoehe(P, P.RefPkt.y);
    P.Lagen.LageplanAktiv = true;
    LageplanZeigen(P);
}

void LageamRefPkt1Click(Programm& P) { LageplanAmRefPkt(P); }

// Leaves AktuelleLage alone, so the plan opens at the layer chosen last, or at 1 if none was.
void zurLage1Click(Programm& P) {
    if (P.Lagen.Lagenzahl == 1) LageneinteilungErneuern(P);
    LageplanZeigen(P);
}

void LageamletztenStn1Click(Programm& P) {
    if (P.Lagen.Lagenzahl == 1) LageneinteilungErneuern(P);
    // The highest slot in use gives the stone. The division has to exist by now, or each height
    // would come out as layer 1.
    P.Lagen.AktuelleLage = LageVonHoehe(P, SteinBoden(P, P.AnzSteine));
    P.Lagen.LageplanAktiv = true;
    LageplanZeigen(P);
}

}  // namespace q3d
