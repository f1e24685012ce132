#include "material/ergaenzung.h"

#include <algorithm>
#include <string>

#include "material/listen.h"
#include "material/listenfenster.h"
#include "material/vorgabe.h"
#include "material/vorrat.h"
#include "material/vorratsanzeige.h"
#include "view/sicht.h"
#include "view/ordnung.h"

namespace q3d {

namespace {

constexpr const char* Box = "ErgaenzungBox";
constexpr const char* Liste = "ErgListe";
constexpr const char* Knopf = "ErgUebernehmen";
constexpr const char* TitelMoeglich = "Ergänzung";
constexpr const char* TitelUnmoeglich = "Kein Kasten hält diese Steine";
// Heads the stones of a partial addition that no box holds.
constexpr const char* KeinKastenZeile = "Kein Kasten hält:";
constexpr int BoxBreite = 236;
constexpr Hoehenregel ErgaenzungRegel{41, 41, 10, 44};

std::int64_t SteineIn(int kasten) {
    std::int64_t n = 0;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) n += KastenInhalt(s, c, kasten);
    return n;
}

// The task less what no box covers: the stones with a rest of their need
// only, their items renumbered.
ErgaenzungsAufgabe Deckbarer(const ErgaenzungsAufgabe& a, const std::vector<std::int32_t>& manko) {
    ErgaenzungsAufgabe t;
    std::vector<int> neu(a.Bedarf.size(), -1);
    for (size_t i = 0; i < a.Bedarf.size(); ++i) {
        const std::int32_t bleibt = a.Bedarf[i] - (i < manko.size() ? manko[i] : 0);
        if (bleibt <= 0) continue;
        neu[i] = static_cast<int>(t.Bedarf.size());
        t.Bedarf.push_back(bleibt);
    }
    t.Kaesten = a.Kaesten;
    for (ErgaenzungsKasten& k : t.Kaesten) {
        std::vector<ErgaenzungsKasten::Posten> inhalt;
        for (const ErgaenzungsKasten::Posten& p : k.Inhalt)
            if (const int n = neu[static_cast<size_t>(p.Bedarf)]; n >= 0) inhalt.push_back({n, p.Anzahl});
        k.Inhalt = std::move(inhalt);
    }
    return t;
}

}  // namespace

ErgaenzungsAufgabe ErgaenzungsAufgabeVon(const Programm& P, std::vector<std::pair<int, int>>& paare) {
    ErgaenzungsAufgabe a;
    paare.clear();
    std::array<std::array<int, FarbZahl>, KatalogGroesse> nummer{};
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) {
            const std::int32_t fehlt = VerbautVon(P, s, c) - VorratVon(P, s, c);
            nummer[static_cast<size_t>(s)][static_cast<size_t>(c)] = fehlt > 0 ? static_cast<int>(paare.size()) : -1;
            if (fehlt <= 0) continue;
            paare.emplace_back(s, c);
            a.Bedarf.push_back(fehlt);
        }
    a.Kaesten.resize(KastenZahl);
    for (int b = 0; b < KastenZahl; ++b) {
        ErgaenzungsKasten& k = a.Kaesten[static_cast<size_t>(b)];
        k.Steine = SteineIn(b);
        // A box counted more often than its check boxes allow (a file may
        // bring that) leaves no room rather than a negative one.
        k.Hoechstens = std::max(0, KreuzeVon(b) - P.Material.KastenAnz[static_cast<size_t>(b)]);
        for (const auto& [s, c] : paare)
            if (const std::int32_t n = KastenInhalt(s, c, b); n > 0)
                k.Inhalt.push_back({nummer[static_cast<size_t>(s)][static_cast<size_t>(c)], n});
    }
    return a;
}

ErgaenzungsLoesung ErgaenzungListe(Programm& P, const std::function<bool()>& weiter) {
    std::vector<std::pair<int, int>> paare;
    ErgaenzungsAufgabe a = ErgaenzungsAufgabeVon(P, paare);
    a.Weiter = weiter;
    ErgaenzungsLoesung l = ErgaenzungSuchen(a);
    // What no box can bring need not stop the boxes for the rest: they are
    // searched for what the boxes can cover, and the rest is listed apart.
    std::vector<std::int32_t> manko = l.Manko;
    if (!l.Moeglich) {
        ErgaenzungsLoesung teil = ErgaenzungSuchen(Deckbarer(a, manko));
        teil.Manko = manko;
        if (teil.Moeglich && teil.Kaesten > 0) l = std::move(teil);
    }
    const bool rest = std::any_of(manko.begin(), manko.end(), [](std::int32_t m) { return m > 0; });
    auto& tab = P.Material.MatTab;
    tab.clear();
    P.Material.ErgaenzungAnz = {};
    if (l.Moeglich) {
        tab.push_back({"Kasten", "Anzahl", "Steine"});
        for (int b = 0; b < KastenZahl; ++b) {
            const int n = l.Anzahl[static_cast<size_t>(b)];
            if (n == 0) continue;
            P.Material.ErgaenzungAnz[static_cast<size_t>(b)] = n;
            tab.push_back({KastenBeschriftung(b), std::to_string(n),
                           std::to_string(n * a.Kaesten[static_cast<size_t>(b)].Steine)});
        }
        tab.push_back({"Ges.", std::to_string(l.Kaesten), std::to_string(l.Steine)});
        if (!rest) return l;
        tab.push_back({"", "", ""});
        tab.push_back({KeinKastenZeile, "", ""});
    }
    const size_t spalten = l.Moeglich ? 3 : 2;
    auto zeile = [spalten](std::vector<std::string> z) {
        z.resize(spalten);
        return z;
    };
    tab.push_back(zeile({"Stein", "Manko"}));
    long long summe = 0;
    for (size_t i = 0; i < paare.size(); ++i) {
        if (manko[i] == 0) continue;
        tab.push_back(zeile({Steinlabel(paare[i].first, paare[i].second), std::to_string(manko[i])}));
        summe += manko[i];
    }
    tab.push_back(zeile({"Ges.", std::to_string(summe)}));
    return l;
}

void ErgaenzungAufbauen(Formular& f) {
    FensterAufbauen(f, {Box, TitelMoeglich, Liste, "SchliessErgaenzung", 700, 0, BoxBreite, 153, 3, 50, false,
                        SchliessErgaenzungClick});
    f[Liste].Gitter.Spaltenbreiten = {100, 50, 50};
    Element k;
    k.Name = Knopf;
    k.Art = Elementart::Knopf;
    k.Eltern = Box;
    k.Breite = 75;
    k.Hoehe = 21;
    k.x = BoxBreite - 29 - 3 - k.Breite;  // beside the close button
    k.y = 8;
    k.Text = "Übernehmen";
    k.BeiKlick = ErgUebernehmenClick;
    f.Hinzufuegen(k);
}

void Ergaenzung1Click(Programm& P) {
    // Long missing lists can keep the search busy for a while; the bar
    // counts its steps, and Escape stops it.
    BalkenZeigen(P, 100);
    const ErgaenzungsLoesung l = ErgaenzungListe(P, [&P] {
        P.io.fortschritt->Schritt();
        return !P.io.fortschritt->Abbruch();
    });
    BalkenVerbergen(P);
    if (l.Moeglich && l.Kaesten == 0) {
        P.io.meldungen->Meldung(KeineFehlendenSteine);
        return;
    }
    const int zeilen = static_cast<int>(P.Material.MatTab.size());
    ListeZeigen(P, Box, Liste, zeilen * ListenZeilenhoehe + 20, ErgaenzungRegel, false);
    P.Form1[Box].Text = l.Moeglich ? TitelMoeglich : TitelUnmoeglich;
    const std::vector<int> spalten = l.Moeglich ? std::vector<int>{100, 50, 50} : std::vector<int>{50, 50};
    P.Form1[Liste].Gitter.Spaltenbreiten = spalten;
    P.Form1[Knopf].Aktiv = l.Moeglich;
    FensterEinpassen(P, Box, Liste, BoxBreite, spalten, {"SchliessErgaenzung", Knopf});
    if (l.Abgebrochen) P.io.meldungen->Meldung(ErgaenzungAbgebrochen);
}

void ErgUebernehmenClick(Programm& P) {
    for (int b = 0; b < KastenZahl; ++b)
        for (int i = 0; i < P.Material.ErgaenzungAnz[static_cast<size_t>(b)]; ++i) KastenZaehlen(P, b);
    P.Material.ErgaenzungAnz = {};
    P.Material.VorratTab = {};
    VorratBerechnen(P);
    P.Form1[Box].Sichtbar = false;
    // An open selection group shows the new counts, so that its "X" keeps them.
    if (P.Form1[Elementname::Vorgabe].Sichtbar) Vorgabe1Click(P);
    // The title line names the new selection at once, the preview and the
    // palette show the new stock.
    VorratNeuZeichnen(P);
}

void SchliessErgaenzungClick(Programm& P) { P.Form1[Box].Sichtbar = false; }

}  // namespace q3d
