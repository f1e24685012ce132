// The writing on the layer plan: the names at the stones, the reference
// point, and the heading with the layer's stone table.
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "layers/lageplan.h"
#include "material/listen.h"

namespace q3d {

namespace {

constexpr int TextGroesse = 7;

struct Masse {
    int b2 = 0;  // half the text width, rounded down
    int h2 = 0;  // half the text height, rounded down
};

// The measures of the labels' texts in their font, each text measured once
// per drawing: a plan of thousands of stones has only a few names.
class Messer {
public:
    explicit Messer(Leinwand& c) : c_(c) {}
    Masse Von(const std::string& text) {
        const auto [it, neu] = bekannt_.try_emplace(text);
        if (neu) it->second = {c_.TextBreite(text) / 2, c_.TextHoehe(text) / 2};
        return it->second;
    }

private:
    Leinwand& c_;
    std::map<std::string, Masse> bekannt_;
};

// The label of plan stone nr: at the area-weighted centre of its faces.
Bildpunkt Mitte(const Programm& P, size_t nr) {
    const LagenZustand& L = P.Lagen;
    const size_t von = static_cast<size_t>(L.LpSteine[nr].ErsteFl);
    const size_t bis = nr + 1 < L.LpSteine.size() ? static_cast<size_t>(L.LpSteine[nr + 1].ErsteFl) : L.LpFlaechen.size();
    double a = 0, x = 0, y = 0;
    for (size_t f = von; f < bis; ++f) {
        a += L.LpFlaechen[f].Flaeche;
        x += L.LpFlaechen[f].SummeX;
        y += L.LpFlaechen[f].SummeY;
    }
    if (a != 0) return {RundeGeradeInt(x / a), RundeGeradeInt(y / a)};
    // Faces too small for a pixel of area (a plan zoomed far out): the
    // middle of the stone's box instead of a division by zero.
    const Grenzen6& g = P.Bauwerk[static_cast<size_t>(L.LpSteine[nr].Slot)].Grenzen;
    return LpBildpunkt(P, {(g.xMin + g.xMax) / 2, g.yMax, (g.zMin + g.zMax) / 2});
}

// Step 2 of the labelling: labels of one pixel. Equal names become one
// label "D..." or "3x..."; different names are moved apart by the table of
// shifts, by depth in the tree and the count O of different names so far.
struct Ordner {
    std::vector<LpText>& T;
    Messer& c;
    int S = 0, O = 0;

    void Schieben(LpText& t, int tiefe) {
        const Masse m = c.Von(t.Text);
        const int waag = m.b2 + 1, senk = m.h2;
        auto rechts = [&] { t.x += waag; };
        auto links = [&] { t.x -= waag; };
        auto hoch = [&] { t.y -= senk; };
        auto runter = [&] { t.y += senk; };
        switch (tiefe) {
            case 0:
                if (O == 3) rechts();
                runter();
                break;
            case 1:
                if (O == 1) hoch();
                if (O == 2) rechts(), hoch();
                if (O == 3) links(), runter();
                break;
            case 2:
                hoch();
                if (O == 2)
                    links();
                else
                    rechts();
                break;
            case 3:
                links(), hoch();
                break;
            default:
                break;
        }
    }

    void Gehe(int n, int tiefe) {
        if (T[static_cast<size_t>(n)].Link1 >= 0) {
            ++S;
            Gehe(T[static_cast<size_t>(n)].Link1, tiefe + 1);
        }
        LpText& t = T[static_cast<size_t>(n)];
        if (S > 0 && O == 0) t.Text = (S == 1 ? "D" + t.Text : std::to_string(S + 1) + "x" + t.Text).substr(0, MaxNamenLaenge);
        if (t.Link2 >= 0) {
            ++O;
            Gehe(t.Link2, tiefe + 1);
        }
        if (O > 0) Schieben(T[static_cast<size_t>(n)], tiefe);
    }
};

// Step 3: labels of one row that overlap are moved apart vertically. The
// rows come in the order their first labels have in the list, each row
// from left to right, labels at the same x in list order: the in-order walk
// of a tree in which a label goes left of every label of its row further
// right than itself. A tree of a row handed over from left to right would
// be one long chain, so each row is sorted instead.
void ZeilenEntzerren(std::vector<LpText>& T, Messer& c) {
    for (LpText& t : T) t.Link1 = t.Link2 = t.Link3 = -1;
    std::map<int, size_t> zeileVon;  // y -> row
    std::vector<Ex> zeilen;
    for (int n = 0; n < static_cast<int>(T.size()); ++n) {
        const auto [it, neu] = zeileVon.try_emplace(T[static_cast<size_t>(n)].y, zeilen.size());
        if (neu) zeilen.emplace_back();
        zeilen[it->second].push_back(n);
    }
    for (Ex& zeile : zeilen) {
        std::stable_sort(zeile.begin(), zeile.end(),
                         [&](int a, int b) { return T[static_cast<size_t>(a)].x < T[static_cast<size_t>(b)].x; });
        int vorige = -1;
        for (int n : zeile) {
            LpText& t = T[static_cast<size_t>(n)];
            if (vorige >= 0) {
                LpText& v = T[static_cast<size_t>(vorige)];
                const Masse mt = c.Von(t.Text), mv = c.Von(v.Text);
                const int vRechts = v.x + mv.b2;
                if (vRechts != t.x + mt.b2 && vRechts > t.x - mt.b2 + 2) {
                    if (t.y < v.y)
                        t.y -= mt.h2;
                    else if (t.y > v.y)
                        t.y += mt.h2;
                    else
                        v.y -= mv.h2, t.y += mt.h2;
                }
            }
            vorige = n;
        }
    }
}

// Step 1: the tree of the labels by pixel. Walking it from label 0, a new
// label passes every label elsewhere by its elsewhere link, and at its own
// pixel every label of another text by the other-kind link and every label
// of its text by the same-kind link. So the first label of each pixel is on
// the chain of elsewhere links from label 0, in list order; from it the
// other-kind links lead through the first label of each text there; from
// that the same-kind links through the others of that text. Each new label
// is hung at the end of its chain at once, found by pixel and text, instead
// of walking the chains, which are as long as the plan has pixels.
void BaumBauen(std::vector<LpText>& T) {
    std::map<std::pair<int, int>, int> letzteArt;                       // pixel -> last of the other-kind chain
    std::map<std::tuple<int, int, std::string>, int> letzteGleiche;    // pixel and text -> last of that text
    int letzteStelle = -1;                                               // end of the elsewhere chain
    for (int neu = 0; neu < static_cast<int>(T.size()); ++neu) {
        const LpText& t = T[static_cast<size_t>(neu)];
        const auto [art, ersteHier] = letzteArt.try_emplace({t.x, t.y}, neu);
        const auto [gleich, ersteArt] = letzteGleiche.try_emplace({t.x, t.y, t.Text}, neu);
        if (ersteHier) {
            if (letzteStelle >= 0) T[static_cast<size_t>(letzteStelle)].Link3 = neu;
            letzteStelle = neu;
        } else if (!ersteArt) {
            T[static_cast<size_t>(gleich->second)].Link1 = neu;
            gleich->second = neu;
        } else {
            T[static_cast<size_t>(art->second)].Link2 = neu;
            art->second = neu;
        }
    }
}

// Black text with a thin white rim, so that a name reads on every stone
// colour, the dark ones included.
void Beschriftung(Leinwand& c, int x, int y, const std::string& text) {
    c.Schriftfarbe(Weiss);
    for (const Bildpunkt d : {Bildpunkt{-1, 0}, Bildpunkt{1, 0}, Bildpunkt{0, -1}, Bildpunkt{0, 1}})
        c.TextAus(x + d.x, y + d.y, text);
    c.Schriftfarbe(Schwarz);
    c.TextAus(x, y, text);
}

}  // namespace

void LpBeschriften(Programm& P) {
    LagenZustand& L = P.Lagen;
    Leinwand& c = *P.io.lageplan;
    c.Schrift(TextGroesse, false);
    c.TextHintergrund(false);
    std::vector<LpText>& T = L.LpTexte;

    for (size_t nr = 0; nr < L.LpSteine.size(); ++nr) {
        if (L.LpSteine[nr].EigeneLage != 1) continue;
        const Bildpunkt m = Mitte(P, nr);
        T.push_back({m.x, m.y, L.LpSteine[nr].Name.substr(0, MaxNamenLaenge)});
    }
    BaumBauen(T);

    Messer messer(c);
    if (!T.empty()) {
        // Only the first label of a pixel carries the link to the next pixel.
        Ordner o{T, messer};
        for (int n = 0; n >= 0; n = T[static_cast<size_t>(n)].Link3) {
            o.S = o.O = 0;
            o.Gehe(n, 0);
        }
        ZeilenEntzerren(T, messer);
    }

    for (const LpText& t : T) {
        const Masse m = messer.Von(t.Text);
        // A name wholly off the image leaves no pixel there; the margin
        // takes in its rim and any glyph reaching past its box.
        constexpr int Rand = 8;
        if (t.x + m.b2 + Rand < 0 || t.x - m.b2 - Rand >= c.Breite() || t.y + m.h2 + Rand < 0 ||
            t.y - m.h2 - Rand >= c.Hoehe())
            continue;
        Beschriftung(c, t.x - m.b2, t.y - m.h2, t.Text);
    }
    c.TextHintergrund(true);

    if (!P.RefPktGesetzt) return;
    for (const LpFl& f : L.LpFlaechen)
        for (const Punkt& e : f.Ecken)
            if (Gleich(e, P.RefPkt)) {
                const Bildpunkt p = LpBildpunkt(P, e);
                c.PinselFarbe(Schwarz);
                c.StiftSolide(true);
                c.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
                return;
            }
}

void LpKopfZeichnen(Programm& P) {
    const LagenZustand& L = P.Lagen;
    Leinwand& c = *P.io.lageplan;
    LagenSteinListe(P, L.AktuelleLage);
    const auto& tab = P.Material.MatTab;
    const int r = static_cast<int>(tab.size()) - 1;

    int links = 6, oben = 6;
    if (!L.LpSteine.empty()) {
        const Bildpunkt ecke = LpBildpunkt(P, {L.LpBereich.xMin, 0, L.LpBereich.zMax});
        links = std::max(6, ecke.x - 70);
        oben = std::max(6, ecke.y);
    }
    int zeile = 18;
    if (r * 18 + 43 + oben > c.Hoehe()) {
        zeile = 14;
        oben = 6;
    }
    c.PinselFarbe(Fensterfarbe);
    c.Schriftfarbe(Schwarz);
    c.Schrift(12, true);
    c.TextAus(links, oben, "Lage " + std::to_string(L.AktuelleLage));
    c.Schrift(6, false);
    c.StiftSolide(true);
    c.BewegeZu(links + 30, oben + 30);
    c.LinieZu(links + 30, r * zeile + oben + 43);
    c.BewegeZu(links, oben + 43);
    c.LinieZu(links + 67, oben + 43);
    c.BewegeZu(links, r * zeile + oben + 29);
    c.LinieZu(links + 67, r * zeile + oben + 29);
    for (size_t i = 0; i < tab.size(); ++i)
        for (size_t j = 0; j < tab[i].size(); ++j)
            c.TextAus(links + 35 * static_cast<int>(j), oben + 30 + zeile * static_cast<int>(i), tab[i][j]);
}

}  // namespace q3d
