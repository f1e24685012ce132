// The manual's mouse tables against the program: every cell the manual
// lists is done by pressing that button with those modifiers on that
// picture, and is exactly what the named operation does on its own.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "layers/lagen.h"
#include "layers/lagenbox.h"
#include "layers/lageplan.h"
#include "model/gruppe.h"
#include "model/loeschen.h"
#include "model/setzen.h"
#include "modell_hilfen.h"
#include "view/drehen.h"

using namespace q3d;
using q3d::test::Baustelle;

namespace {

enum class Ansicht { Bau, Model, Lageplan };

struct Zelle {
    Ansicht bild;
    std::string zeile;  // "ohne", "Umschalt", ...
    Maustaste taste;
    std::string text;
};

// Strips blanks only, not tabs. A string of nothing but blanks has no first position, and substr
// would throw on npos, so it becomes empty.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    const size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// "| ohne | A | B | C |" yields "ohne", "A", "B" and "C": the empty piece before the first bar is
// dropped, and getline gives none after the last bar because the line ends there. Empty cells
// further in are kept, so the column positions hold.
std::vector<std::string> Spalten(const std::string& zeile) {
    std::vector<std::string> teile;
    std::stringstream s(zeile);
    std::string t;
    while (std::getline(s, t, '|')) teile.push_back(Trim(t));
    if (!teile.empty() && teile.front().empty()) teile.erase(teile.begin());
    return teile;
}

// Reads line by line, with bild remembering the section. If the manual cannot be opened, only an
// expectation fails here; the empty list then stops the test at its count.
std::vector<Zelle> MausZellen() {
    std::ifstream f(std::string(Q3D_TESTDATEN) + "/../../docs/handbuch.md");
    EXPECT_TRUE(f.good());
    std::vector<Zelle> zellen;
    std::optional<Ansicht> bild;
    std::string z;
    while (std::getline(f, z)) {
        if (z.rfind("### Maus in der Bauansicht", 0) == 0) bild = Ansicht::Bau;
        else if (z.rfind("### Maus in der Vorschau", 0) == 0) bild = Ansicht::Model;
        else if (z.rfind("### Maus im Lageplan", 0) == 0) bild = Ansicht::Lageplan;
        else if (z.rfind("#", 0) == 0) bild.reset();
        // Another heading has reset bild by now, so tables of other sections are passed over.
        if (!bild || z.rfind("|", 0) != 0) continue;
        const auto s = Spalten(z);
        if (s.size() < 4 || s[0] == "Umschalttasten" || s[0].rfind("---", 0) == 0) continue;
        zellen.push_back({*bild, s[0], Maustaste::Links, s[1]});
        zellen.push_back({*bild, s[0], Maustaste::Rechts, s[2]});
        zellen.push_back({*bild, s[0], Maustaste::Mitte, s[3]});
    }
    return zellen;
}

// Looks for each name separately, so a row naming two keys sets both flags, and "ohne" sets none.
Umschalt UmschaltVon(const std::string& zeile) {
    Umschalt u;
    u.Shift = zeile.find("Umschalt") != std::string::npos;
    u.Ctrl = zeile.find("Strg") != std::string::npos;
    u.Alt = zeile.find("Alt") != std::string::npos;
    return u;
}

// "−11,25°" as a number.
double Winkel(const std::string& text) {
    // The minus sign is several bytes in UTF-8, so it is grouped as a whole before being made
    // optional. Group 1 therefore takes part in every match and is empty for a positive angle,
    // which is why the sign is decided by its content.
    static const std::regex w("((?:−)?)([0-9]+)(,([0-9]+))?°");
    std::smatch m;
    if (!std::regex_search(text, m, w)) {
        ADD_FAILURE() << "no angle in " << text;
        return 0;
    }
    // "−11,25°" has 11 in group 2 and 25 in group 4, joined as "11.25" and negated below; without
    // a comma the whole number stands alone.
    double v = std::stod(m[2].str() + (m[4].matched ? "." + m[4].str() : ""));
    return m[1].matched && !m[1].str().empty() ? -v : v;
}

// What can be seen of the program after an action.
struct Bildstand {
    std::vector<std::int32_t> zustaende;
    std::vector<Ep> ecken;
    Punkt refPkt;
    bool refPktGesetzt;
    int anzSteine, anzHist, refEcke;
    bool autoRefEcke, lageplanAktiv, planSichtbar;
    // Compares member by member with no tolerance added here, so the press and the direct call
    // must arrive at equal coordinates, not merely close ones.
    bool operator==(const Bildstand&) const = default;
};

Bildstand StandVon(const Programm& P) {
    Bildstand s{};
    // Slot 0 holds the chosen stone and slots 1 to AnzSteine the building, so the loop includes
    // AnzSteine.
    for (int i = 0; i <= P.AnzSteine; ++i) {
        s.zustaende.push_back(P.Bauwerk[static_cast<size_t>(i)].Zustand);
        s.ecken.push_back(P.Bauwerk[static_cast<size_t>(i)].Stein.Ecken);
    }
    s.refPkt = P.RefPkt;
    s.refPktGesetzt = P.RefPktGesetzt;
    s.anzSteine = P.AnzSteine;
    s.anzHist = P.AnzHist;
    s.refEcke = P.RefEcke;
    s.autoRefEcke = P.AutoRefEcke;
    s.lageplanAktiv = P.Lagen.LageplanAktiv;
    const Element* box = P.Form1.Suchen("LageplanBox");
    s.planSichtbar = box && box->Sichtbar;
    return s;
}

// A small building: a row of four beams, two stones on it, the first and
// the last marked, the reference point at the far end; the layer plan of
// the bottom layer is open when the cell is one of the plan.
struct Aufbau : Baustelle {
    Bildpunkt punkt{};
    explicit Aufbau(Ansicht bild) {
        ErsterStein("4");
        for (int i = 1; i < 4; ++i) Stein("4", {50.0 * i, 0, 0}, static_cast<std::uint8_t>(i % 3));
        Stein("1", {-12.5, 25, 0}, 1);
        Stein("1", {137.5, 25, 0}, 2);
        BauNeuAufbauen(p);
        // Four beams and two stones fill slots 1 to 6, so these two are the first and the last.
        Slot(1).Zustand = Markiert;
        Slot(6).Zustand = Markiert;
        p.RefPkt = {175, 0, 12.5};
        p.RefPktGesetzt = true;
        BSteineClick(p, "2");
        switch (bild) {
            case Ansicht::Bau: punkt = AufDerOberseite(2, 25, -12.5); break;
            case Ansicht::Model: {
                // Aims at a corner of the chosen stone as the preview's matrix places it, rounded
                // to a whole pixel, so that choosing a reference corner has one to hit.
                const Punkt b = Trafo(p.Sicht.SzModel.Matrix, p.Bauwerk[0].Stein.Ecken[3]);
                punkt = {RundeGeradeInt(b.x), RundeGeradeInt(b.y)};
                break;
            }
            case Ansicht::Lageplan: {
                LageneinteilungErneuern(p);
                p.Lagen.AktuelleLage = 1;
                LageplanZeigen(p);
                punkt = LpBildpunkt(p, {30, 25, -10});
                break;
            }
        }
    }

    void Druecken(Ansicht bild, Maustaste t, Umschalt u, int ms) {
        auto runter = bild == Ansicht::Bau ? BauMouseDown : bild == Ansicht::Model ? ModelMouseDown : LageplanMouseDown;
        auto hoch = bild == Ansicht::Bau ? BauMouseUp : bild == Ansicht::Model ? ModelMouseUp : LageplanMouseUp;
        runter(p, t, u, punkt.x, punkt.y);
        // The timer is ticked by hand every 250 ms until the program turns it off: 0 ms gives no
        // tick, 300 ms at most one and 800 ms at most three (250, 500, 750).
        for (int z = 250; z <= ms && zeitgeber.an; z += 250) Timer1Timer(p);
        hoch(p, t, u, punkt.x, punkt.y);
    }
};

using Aktion = std::function<void(Programm&, int x, int y)>;

// The operation a cell names, as the picture's handler begins it.
std::vector<std::pair<int, Aktion>> Erwartet(Ansicht bild, const std::string& text) {
    const bool plan = bild == Ansicht::Lageplan;
    // LageplanAktiv is part of Bildstand, so without this step the two buildings could differ
    // although the operation itself is the same.
    auto vorweg = [bild](Programm& P) {
        if (bild == Ansicht::Bau) {
            P.Sicht.AktSzene = &P.Sicht.SzBau;
            P.Lagen.LageplanAktiv = false;
        }
        if (bild == Ansicht::Model) P.Sicht.AktSzene = &P.Sicht.SzModel;
        if (bild == Ansicht::Lageplan) P.Lagen.LageplanAktiv = true;
    };
    auto einfach = [vorweg](std::function<void(Programm&, int, int)> f) {
        return std::vector<std::pair<int, Aktion>>{{0, [vorweg, f](Programm& P, int x, int y) {
                                                        vorweg(P);
                                                        f(P, x, y);
                                                    }}};
    };
    // A dash still runs vorweg, since a press may switch the active picture even when nothing else
    // happens.
    if (text == "—") return einfach([](Programm&, int, int) {});
    if (text.rfind("Bauwerk drehen", 0) == 0) {
        const double w = Winkel(text);
        return einfach([w](Programm& P, int, int) { BauDrehen(P, w); });
    }
    if (text.rfind("Stein drehen y", 0) == 0 || text.rfind("Stein drehen z", 0) == 0) {
        // Character 13 is the letter after "Stein drehen "; y becomes axis 2 and z axis 3.
        const int achse = text[13] == 'y' ? 2 : 3;
        const double w = Winkel(text);
        return einfach([achse, w](Programm& P, int, int) { ModellDrehen(P, achse, w); });
    }
    if (text.rfind("Gruppe drehen", 0) == 0) {
        const double w = Winkel(text);
        return einfach([w](Programm& P, int, int) { GruppeDrehen(P, 2, w); });
    }
    if (text == "Referenzpunkt setzen")
        return einfach([plan](Programm& P, int x, int y) { plan ? LpRefPktSetzen(P, x, y) : RefPktSetzen(P, x, y); });
    if (text == "Gruppe zum Punkt kopieren" || text == "Gruppe zum Punkt verschieben") {
        const char modus = text.find("kopieren") != std::string::npos ? ModusKopieren : ModusVerschieben;
        return einfach([plan, modus](Programm& P, int x, int y) {
            plan ? GruppeZumLageplanPunkt(P, x, y, modus) : GruppeZumPunkt(P, x, y, modus);
        });
    }
    if (text == "Lageplan am Referenzpunkt") return einfach([](Programm& P, int, int) { LageplanAmRefPkt(P); });
    if (text == "Stein setzen; gehalten: markieren; länger gehalten: markierte löschen") {
        // One cell describes three outcomes that depend on how long the button is held, so it
        // gives three cases, and the test tries each on a building of its own.
        return {{0,
                 [vorweg, plan](Programm& P, int x, int y) {
                     vorweg(P);
                     // The plan returns here, so only the building view goes on to
                     // AutoRefEckeWeiter.
                     if (plan) return LpSteinSetzen(P, x, y);
                     SteinSetzen(P, x, y);
                     AutoRefEckeWeiter(P);
                 }},
                {300,
                 [vorweg, plan](Programm& P, int x, int y) {
                     vorweg(P);
                     plan ? LpMarkeUmschalten(P, x, y) : MarkeUmschalten(P, x, y);
                 }},
                {800, [vorweg, plan](Programm& P, int x, int y) {
                     vorweg(P);
                     if (plan) {
                         // A long hold passes through marking before it deletes, so the mark under
                         // the pointer is switched first and the deletion works on the result.
                         LpMarkeUmschalten(P, x, y);
                         return LpMarkierteLoeschen(P);
                     }
                     MarkeUmschalten(P, x, y);
                     MarkierteLoeschen(P);
                 }}};
    }
    if (text == "Referenzecke wählen; gehalten: Referenzecke wandert mit") {
        return {{0,
                 [vorweg](Programm& P, int x, int y) {
                     vorweg(P);
                     P.AutoRefEcke = false;
                     RefEckeWaehlen(P, x, y);
                 }},
                {300, [vorweg](Programm& P, int x, int y) {
                     vorweg(P);
                     P.AutoRefEcke = false;
                     RefEckeWaehlen(P, x, y);
                     // Set after the choice, as a hold comes after the press; the flag is
                     // compared, so it tells the held case from the short one.
                     P.AutoRefEcke = true;
                 }}};
    }
    // The empty list gives the test nothing to try for this cell, so the failure recorded here is
    // what reports it.
    ADD_FAILURE() << "the manual names an action the program does not know: " << text;
    return {};
}

}  // namespace

TEST(Handbuch, EveryMouseActionTheManualListsIsWhatThatButtonDoes) {
    const std::vector<Zelle> zellen = MausZellen();
    ASSERT_EQ(zellen.size(), 3u * 3u * 6u);  // three pictures, six rows, three buttons
    int wirksam = 0;
    for (const Zelle& z : zellen) {
        for (const auto& [ms, aktion] : Erwartet(z.bild, z.text)) {
            SCOPED_TRACE(z.zeile + " / " + std::to_string(static_cast<int>(z.taste)) + " / " + z.text + " / " +
                         std::to_string(ms) + " ms on picture " + std::to_string(static_cast<int>(z.bild)));
            Aufbau gedrueckt(z.bild);
            const Bildstand vorher = StandVon(gedrueckt.p);
            gedrueckt.Druecken(z.bild, z.taste, UmschaltVon(z.zeile), ms);
            Aufbau direkt(z.bild);
            aktion(direkt.p, direkt.punkt.x, direkt.punkt.y);
            EXPECT_TRUE(StandVon(gedrueckt.p) == StandVon(direkt.p));
            // The building is made so that every listed action shows.
            if (z.text != "—") {
                // Without this, a press that missed its target and a direct operation without
                // effect would agree and pass.
                EXPECT_FALSE(StandVon(gedrueckt.p) == vorher);
                ++wirksam;
            }
        }
    }
    // Counts cases, not cells: a cell for setting a stone adds three and one for choosing the
    // reference corner two. The bound keeps a manual full of dashes from passing.
    EXPECT_GT(wirksam, 40);
}
