#include "material/listen.h"

#include <functional>
#include <utility>
#include <vector>

#include "material/vorrat.h"

namespace q3d {

namespace {

using Zeile = std::vector<std::string>;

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

// Builds MatTab from the header, one row per pair and the total row, all
// of the header's width.
void Fuellen(Programm& P, Zeile kopf, const std::vector<Paar>& paare, const std::function<Zeile(const Paar&)>& zeile,
             Zeile summe) {
    auto& tab = P.Material.MatTab;
    const size_t breite = kopf.size();
    tab.clear();
    tab.reserve(paare.size() + 2);
    tab.push_back(std::move(kopf));
    for (const Paar& p : paare) {
        Zeile z = zeile(p);
        z.resize(breite);
        tab.push_back(std::move(z));
    }
    summe.resize(breite);
    tab.push_back(std::move(summe));
}

}  // namespace

std::string Steinlabel(int stein, int farbe) {
    std::string name = Listennamen()[static_cast<size_t>(stein)];
    const size_t anfang = name.find_first_not_of(' ');
    const size_t ende = name.find_last_not_of(' ');
    name = anfang == std::string::npos ? "" : name.substr(anfang, ende - anfang + 1);
    return name + FarbKuerzel[static_cast<size_t>(farbe)];
}

int VorratListe(Programm& P) {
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
    const auto paare = Paare(P, [](std::int32_t v, std::int32_t u) { return v - u > 0; });
    long long summe = 0;
    for (const Paar& p : paare) summe += p.V - p.U;
    Fuellen(
        P, {"Stein", "Rest", "Vorrat"}, paare,
        [](const Paar& p) { return Zeile{Steinlabel(p.Stein, p.Farbe), Zahl(p.V - p.U), Zahl(p.V)}; },
        {"Ges.", Zahl(summe)});
    return static_cast<int>(paare.size());
}

int FehlListe(Programm& P) {
    const auto paare = Paare(P, [](std::int32_t v, std::int32_t u) { return v - u < 0; });
    long long summe = 0;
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
    return static_cast<int>(paare.size()) + 1;
}

void LagenSteinListe(Programm& P, int j) {
    std::vector<Paar> paare;
    long long summe = 0;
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
