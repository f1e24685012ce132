/*
 * Turns the stock and use counts into text tables in P.Material.MatTab. Paare filters the catalog
 * by a test on stock and use, and Fuellen turns the resulting pairs into rows through a small row
 * function. BausteinListe lays out its own table because it has two header rows and a variable
 * number of layer columns. A new list replaces the previous one in MatTab, so a caller has to copy
 * the table before another builder runs. The label functions at the top convert between catalog
 * index and list text in both directions.
 */
#include "material/listen.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "material/vorrat.h"

namespace q3d {

namespace {

using Zeile = std::vector<std::string>;

// LagenSteinListe reuses this type with V set to 0 and U holding the count in one layer instead of
// the whole building.
struct Paar {
    int Stein, Farbe;
    std::int32_t V, U;  // stock and use
};

// Every stone type and colour whose stock V and use U pass the test.
std::vector<Paar> Paare(const Programm& P, const std::function<bool(std::int32_t, std::int32_t)>& gelistet) {
    std::vector<Paar> r;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) {
            const std::int32_t v = VorratVon(P, s, c), u = VerbautVon(P, s, c);
            if (gelistet(v, u)) r.push_back({s, c, v, u});
        }
    return r;
}

std::string Zahl(long long n) { return std::to_string(n); }

std::string Listenname(int stein) {
    const std::string& name = Listennamen()[static_cast<size_t>(stein)];
    // A name of blanks only gives npos here and returns an empty string, as substr with npos as
    // start would throw. For " 1 " both positions are 1, so the length is 1 - 1 + 1 = 1.
    const size_t anfang = name.find_first_not_of(' ');
    const size_t ende = name.find_last_not_of(' ');
    return anfang == std::string::npos ? "" : name.substr(anfang, ende - anfang + 1);
}

// Builds MatTab from the header, one row per pair and the total row, all
// of the header's width.
void Fuellen(Programm& P, Zeile kopf, const std::vector<Paar>& paare, const std::function<Zeile(const Paar&)>& zeile,
             Zeile summe) {
    auto& tab = P.Material.MatTab;
    // Read before the header is moved into the table, since a moved-from vector no longer has a
    // dependable size.
    const size_t breite = kopf.size();
    tab.clear();
    tab.reserve(paare.size() + 2);
    tab.push_back(std::move(kopf));
    for (const Paar& p : paare) {
        Zeile z = zeile(p);
        // Pads short rows with empty cells. ListeZeigen takes the column count from the first row
        // and copies every cell of the others, so all rows must have the header's width.
        z.resize(breite);
        tab.push_back(std::move(z));
    }
    summe.resize(breite);
    tab.push_back(std::move(summe));
}

}  // namespace

std::string Steinlabel(int stein, int farbe) {
    return Listenname(stein) + FarbKuerzel[static_cast<size_t>(farbe)];
}

// Compares exactly, including case, and returns the first match in catalog order.
int SteinVonListenname(const std::string& listenname) {
    for (int s = 0; s < KatalogGroesse; ++s)
        if (Listenname(s) == listenname) return s;
    return -1;
}

int VorratListe(Programm& P) {
    // A pair that is built but has no stock is listed too, so the use total covers the whole
    // building.
    const auto paare = Paare(P, [](std::int32_t v, std::int32_t u) { return v > 0 || u >= 1; });
    long long sv = 0, su = 0;
    for (const Paar& p : paare) sv += p.V, su += p.U;
    Fuellen(
        P, {"Stein", "Vorrat", "verbaut"}, paare,
        [](const Paar& p) { return Zeile{Steinlabel(p.Stein, p.Farbe), Zahl(p.V), Zahl(p.U)}; },
        {"Ges.", Zahl(sv), Zahl(su)});
    return static_cast<int>(paare.size());
}

int RestListe(Programm& P) {
    // Pairs whose stock equals their use appear neither here nor in FehlListe. With stock 5 and
    // use 3 the row shows 2.
    const auto paare = Paare(P, [](std::int32_t v, std::int32_t u) { return v - u > 0; });
    long long summe = 0;
    for (const Paar& p : paare) summe += p.V - p.U;
    Fuellen(
        P, {"Stein", "Rest", "Vorrat"}, paare,
        [](const Paar& p) { return Zeile{Steinlabel(p.Stein, p.Farbe), Zahl(p.V - p.U), Zahl(p.V)}; },
        {"Ges.", Zahl(summe)});
    // The total row passes two cells only; Fuellen leaves its Vorrat cell empty.
    return static_cast<int>(paare.size());
}

int FehlListe(Programm& P) {
    const auto paare = Paare(P, [](std::int32_t v, std::int32_t u) { return v - u < 0; });
    long long summe = 0;
    // The difference is turned round so that the shortage is shown as a positive number: stock 3
    // and use 5 give 2.
    for (const Paar& p : paare) summe += p.U - p.V;
    Fuellen(
        P, {"Stein", "Manko", "Vorrat"}, paare,
        [](const Paar& p) { return Zeile{Steinlabel(p.Stein, p.Farbe), Zahl(p.U - p.V), Zahl(p.V)}; },
        {"Ges.", Zahl(summe)});
    return static_cast<int>(paare.size());
}

int VerbrauchListe(Programm& P) {
    const auto paare = Paare(P, [](std::int32_t v, std::int32_t u) { return u > 0 || v >= 1; });
    long long sv = 0, su = 0;
    for (const Paar& p : paare) sv += p.V, su += p.U;
    if (P.Material.VorgabeAktiv != 0) {
        Fuellen(
            P, {"Stein", "Anzahl", "Vorrat", "Rest", "Mark"}, paare,
            [](const Paar& p) {
                return Zeile{Steinlabel(p.Stein, p.Farbe), Zahl(p.U), Zahl(p.V), Zahl(p.V - p.U), "Klck"};
            },
            {"Ges.", Zahl(su), Zahl(sv)});
    } else {
        Fuellen(
            P, {"Stein", "Anzahl", "Mark"}, paare,
            [](const Paar& p) { return Zeile{Steinlabel(p.Stein, p.Farbe), Zahl(p.U), "Klck"}; },
            {"Ges.", Zahl(su)});
    }
    // Row 0 is the header and rows 1 to n are stones, so the total is row n + 1. Verbrauch1Click
    // takes 1 off again to get the stone count.
    return static_cast<int>(paare.size()) + 1;
}

int BausteinListe(Programm& P) {
    const bool vorgabe = P.Material.VorgabeAktiv != 0;
    const size_t b = vorgabe ? 4 : 2;
    // Lagenzahl is one more than the number of layers shown, so 1 means no layer columns. With
    // Lagenzahl 4 and a selection in force there are 3 layer columns after 4 fixed ones, and layer
    // 1 is column 4.
    const int lagen = std::clamp(P.Lagen.Lagenzahl - 1, 0, MaxLagen);
    const auto paare = Paare(P, [](std::int32_t v, std::int32_t u) { return u > 0 || v >= 1; });

    auto& tab = P.Material.MatTab;
    // Two headers and the total make the 3 extra rows. All cells start empty, so a layer without
    // the stone stays blank instead of showing 0. The row references taken below stay valid
    // because the table is not resized again.
    tab.assign(paare.size() + 3, Zeile(b + static_cast<size_t>(lagen)));
    Zeile& namen = tab[0];
    Zeile& kopf = tab[1];
    kopf[0] = "Stein";
    kopf[1] = "Anzahl";
    if (vorgabe) kopf[2] = "Vorrat", kopf[3] = "Rest";
    for (int j = 1; j <= lagen; ++j) {
        const std::string& alias = P.Lagen.Lagentabelle[static_cast<size_t>(j - 1)].Alias;
        namen[b + static_cast<size_t>(j) - 1] = alias.empty() ? "Lage" : alias;
        kopf[b + static_cast<size_t>(j) - 1] = "  " + Zahl(j);
    }

    // Layer totals add up the StatistikZelle values, while the Anzahl total adds up VerbautVon.
    // Nothing here reconciles the two sources.
    std::vector<long long> lagenSumme(static_cast<size_t>(lagen));
    long long sv = 0, su = 0;
    for (size_t i = 0; i < paare.size(); ++i) {
        const Paar& p = paare[i];
        Zeile& z = tab[i + 2];
        z[0] = Steinlabel(p.Stein, p.Farbe);
        z[1] = Zahl(p.U);
        if (vorgabe) z[2] = Zahl(p.V), z[3] = Zahl(p.V - p.U);
        for (int j = 1; j <= lagen; ++j)
            if (const std::int32_t n = StatistikZelle(P.Lagen, p.Stein, p.Farbe, j); n != 0) {
                z[b + static_cast<size_t>(j) - 1] = Zahl(n);
                lagenSumme[static_cast<size_t>(j - 1)] += n;
            }
        sv += p.V, su += p.U;
    }
    Zeile& summe = tab.back();
    summe[0] = "Ges.";
    summe[1] = Zahl(su);
    if (vorgabe) summe[2] = Zahl(sv), summe[3] = Zahl(sv - su);
    for (int j = 1; j <= lagen; ++j)
        summe[b + static_cast<size_t>(j) - 1] = Zahl(lagenSumme[static_cast<size_t>(j - 1)]);
    return static_cast<int>(paare.size()) + 1;
}

void LagenSteinListe(Programm& P, int j) {
    std::vector<Paar> paare;
    long long summe = 0;
    // A layer number outside 1 to MaxLagen is never looked up; the table then has just the header
    // and a total of 0.
    if (j >= 1 && j <= MaxLagen)
        for (int s = 0; s < KatalogGroesse; ++s)
            for (int c = 0; c < FarbZahl; ++c)
                if (const std::int32_t n = StatistikZelle(P.Lagen, s, c, j); n > 0) {
                    paare.push_back({s, c, 0, n});
                    summe += n;
                }
    Fuellen(
        P, {"Stein", "Anzahl"}, paare, [](const Paar& p) { return Zeile{Steinlabel(p.Stein, p.Farbe), Zahl(p.U)}; },
        {"Ges.", Zahl(summe)});
}

}  // namespace q3d
