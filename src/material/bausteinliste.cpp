#include "material/bausteinliste.h"

#include "layers/lagen.h"
#include "material/listen.h"
#include "material/vorrat.h"
#include "platform/zeichensatz.h"

namespace q3d {

void BausteinlisteLagen(Programm& P) {
    if (P.Lagen.Lagenzahl == 1) LageneinteilungErneuern(P);
    LagenstatistikNeu(P);
}

int BausteinListe(Programm& P) {
    const int L = P.Lagen.Lagenzahl - 1;
    const bool vorgabe = P.Material.VorgabeAktiv != 0;
    const size_t b = vorgabe ? 4 : 2;
    auto& tab = P.Material.MatTab;
    tab.clear();

    std::vector<std::string> namen(b), nummern{"Stein", "Anzahl"};
    if (vorgabe) nummern.insert(nummern.end(), {"Vorrat", "Rest"});
    for (int j = 1; j <= L; ++j) {
        const std::string& alias = P.Lagen.Lagentabelle[static_cast<size_t>(j - 1)].Alias;
        namen.push_back(alias.empty() ? "Lage" : alias);
        nummern.push_back("  " + std::to_string(j));
    }
    tab.push_back(std::move(namen));
    tab.push_back(std::move(nummern));

    long long su = 0, sv = 0;
    std::vector<long long> lagenSumme(static_cast<size_t>(L), 0);
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) {
            const std::int32_t u = VerbautVon(P, s, c), v = VorratVon(P, s, c);
            if (!(u > 0 || v >= 1)) continue;
            std::vector<std::string> zeile{Steinlabel(s, c), std::to_string(u)};
            if (vorgabe) zeile.insert(zeile.end(), {std::to_string(v), std::to_string(v - u)});
            for (int j = 1; j <= L; ++j) {
                const std::int32_t n = StatistikZelle(P.Lagen, s, c, j);
                zeile.push_back(n != 0 ? std::to_string(n) : "");
                lagenSumme[static_cast<size_t>(j - 1)] += n;
            }
            su += u;
            sv += v;
            tab.push_back(std::move(zeile));
        }

    std::vector<std::string> summe{"Ges.", std::to_string(su)};
    if (vorgabe) summe.insert(summe.end(), {std::to_string(sv), std::to_string(sv - su)});
    for (long long n : lagenSumme) summe.push_back(std::to_string(n));
    tab.push_back(std::move(summe));
    return static_cast<int>(tab.size()) - 2;
}

std::string BausteinlisteDateiName(const Programm& P) {
    return ZeichenKuerzen(ZeichenKuerzen("Bausteinliste " + P.Titel, 114) + ".txt", 118);
}

bool BausteinlisteSchreiben(Programm& P, const std::string& name) {
    Textdatei& datei = *P.io.textdatei;
    bool ok = datei.Erzeugen(name);
    for (const auto& zeile : P.Material.MatTab) {
        for (size_t c = 0; ok && c < zeile.size(); ++c) ok = datei.Schreiben(zeile[c] + ",", 8);
        ok = ok && datei.ZeileBeenden();
    }
    ok = datei.Schliessen() && ok;
    if (!ok) P.io.meldungen->Fehler(datei.Fehlertext() + " (Datei " + name + ")");
    return ok;
}

}  // namespace q3d
