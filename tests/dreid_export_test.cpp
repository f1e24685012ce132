// The 3D exports checked by the tools their readers trust: the glTF files
// by the Khronos glTF validator (and read back: every stone where the
// building has it, under its layer), the STL files by admesh.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>

#include "ausgabe/ausgaben.h"
#include "ausgabe/gltf_export.h"
#include "ausgabe/obj_export.h"
#include "ausgabe/stl_export.h"
#include "ausgabe/utf8_datei.h"
#include "ausgabe/webseite.h"
#include "files/bauwerk_datei.h"
#include "lagen_hilfe.h"
#include "material/steinsuche.h"
#include "support/arbeitsordner.h"

namespace q3d::test {
namespace {

const std::string Quellen = Q3D_QUELLEN;

// Runs a command; its standard output, and its exit status in rc.
std::string Befehl(const std::string& befehl, int& rc) {
    std::string aus;
    FILE* p = popen((befehl + " 2>&1").c_str(), "r");
    if (!p) {
        rc = -1;
        return "";
    }
    char puffer[4096];
    for (size_t n; (n = fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
    const int status = pclose(p);
    rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return aus;
}

std::string Validator(const std::string& dateien, int& rc, bool knoten = false) {
    return Befehl("node " + Quellen + "/tools/node/gltf-pruefen.js " + (knoten ? "--knoten " : "") + dateien, rc);
}

// A stone as the checker's --knoten line "S<TAB>name<TAB>mesh<TAB>box<TAB>
// det<TAB>volume<TAB>normals" gives it; false for any other line.
struct Knotenstein {
    std::string name, netz;
    std::array<double, 6> box{};
    double det = 0, volumen = 0;
    int falscheNormalen = -1;
};
// The building written as bau.glb, as the checker's --knoten sees it; empty
// (and the test failed) when the file cannot be written or is not clean.
std::string Knotenbericht(Programm& P) {
    std::string fehler;
    if (!GlbSchreiben(P, "bau.glb", fehler)) {
        ADD_FAILURE() << fehler;
        return "";
    }
    int rc = 0;
    const std::string aus = Validator("bau.glb", rc, true);
    if (rc == 0) return aus;
    ADD_FAILURE() << aus;
    return "";
}

bool KnotensteinLesen(const std::string& zeile, Knotenstein& k) {
    if (zeile.rfind("S\t", 0) != 0) return false;
    std::istringstream z(zeile.substr(2));
    std::getline(z, k.name, '\t');
    std::getline(z, k.netz, '\t');
    for (double& x : k.box) z >> x;
    z >> k.det >> k.volumen >> k.falscheNormalen;
    return true;
}

// A building of n stones of many shaped types and all colours, every third
// one turned by a quarter about the vertical, stacked in layers 110 mm apart,
// 256 stones a layer.
void GrossesBauwerk(Programm& P, int n) {
    std::vector<int> typen;
    for (int i = 0; i < KatalogGroesse; ++i) {
        if (!PlanVorhanden(i)) continue;
        const Grenzen6 g = GrenzenBerechnen(SteinErzeugen(i, 0).Ecken);
        if (g.xMax - g.xMin <= 100 && g.zMax - g.zMin <= 100 && g.yMax - g.yMin <= 100) typen.push_back(i);
    }
    const Matrix viertel = Drehmatrix(2, 1, 0);
    for (int k = 0; k < n; ++k) {
        Stn s = SteinErzeugen(typen[static_cast<size_t>(k * 7) % typen.size()], static_cast<std::uint8_t>(k % 4));
        if (k % 3 == 0) TrafoListe(s.Ecken, viertel, s.Ecken);
        const Grenzen6 g = GrenzenBerechnen(s.Ecken);
        const int platz = k % 256, lage = k / 256;
        const Punkt ziel{(platz % 16) * 110.0, lage * 110.0, (platz / 16) * 110.0};
        for (Punkt& p : s.Ecken)
            p = {std::round((p.x - g.xMin + ziel.x) * 1000) / 1000, std::round((p.y - g.yMin + ziel.y) * 1000) / 1000,
                 std::round((p.z - g.zMin + ziel.z) * 1000) / 1000};
        ASSERT_TRUE(SteinAnfuegen(P, s));
        SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
        neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
    }
    BauNeuAufbauen(P);
}

// The bridges and the roof stones (the example's roof among them) turned
// by quarters about each axis, by half a turn about the vertical (as on
// the far slope of a roof), by quarters about two axes, and by odd angles,
// each placed on its own, rounded as placing rounds.
void GedrehteSteine(Programm& P) {
    struct Drehung {
        int achse;
        double grad;
    };
    const std::vector<std::vector<Drehung>> drehungen = {
        {}, {{1, 90}}, {{2, 90}}, {{2, 180}}, {{3, 90}}, {{3, -90}, {1, 180}}, {{2, 30}}, {{1, 37}, {3, 20}}, {{2, 45}}};
    int k = 0;
    for (const char* name : {"95", "170", "208", "309", "310", "311"})
        for (const auto& folge : drehungen) {
            Stn s = SteinErzeugen(KatalogIndex(name), static_cast<std::uint8_t>(k % 4));
            for (const Drehung& d : folge) {
                const double w = d.grad * std::numbers::pi / 180;
                TrafoListe(s.Ecken, Drehmatrix(d.achse, std::sin(w), std::cos(w)), s.Ecken);
            }
            const Grenzen6 g = GrenzenBerechnen(s.Ecken);
            const Punkt ziel{(k % 9) * 500.0, 0, (k / 9) * 500.0};
            for (Punkt& p : s.Ecken)
                p = {std::round((p.x - g.xMin + ziel.x) * 1000) / 1000, std::round((p.y - g.yMin) * 1000) / 1000,
                     std::round((p.z - g.zMin + ziel.z) * 1000) / 1000};
            ASSERT_TRUE(SteinAnfuegen(P, s));
            SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
            neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
            ++k;
        }
    BauNeuAufbauen(P);
}

// Six times the volume the triangles of a mesh enclose, positive when they
// face outwards in right-handed axes.
double Volumen6(const Ep& e, const Steinnetz& netz) {
    double v = 0;
    for (const auto& f : netz.Dreiecke)
        for (const auto& d : f) {
            const Punkt& a = e[static_cast<size_t>(d[0])];
            const Punkt& b = e[static_cast<size_t>(d[1])];
            const Punkt& c = e[static_cast<size_t>(d[2])];
            v += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
        }
    return v;
}

// The volume of a placed stone's own mesh (mm³), right-handed.
double EigenesVolumen(const Stn& s) {
    const Steinnetz netz = NetzBilden(s.Ecken, s.Flaechen);
    Ep e = NetzEcken(netz, s.Ecken);
    for (Punkt& p : e) p = Rechtshaendig(p);
    return Volumen6(e, netz) / 6;
}

void GartenhausLesen(Programm& P) { ASSERT_TRUE(BauwerkLesen(P, Quellen + "/docs/Gartenhaus.q3d")); }

// The check run on the example building and on the turned stones, each in
// a program of its own.
template <typename F>
void FuerGedrehteBauwerke(F pruefen) {
    for (void (*bauen)(Programm&) : {GartenhausLesen, GedrehteSteine}) {
        Umgebung u;
        Programm& P = Start(u);
        bauen(P);
        pruefen(P);
    }
}

// What the page and the glTF file share: each stone a copy of its type,
// taken where it sits by a proper turn (det +1, no mirror) in right-handed
// axes, the type's triangles then facing outwards there.
TEST(DreidDaten, TurnedStonesAreProperTurnsOfTheirTypeFacingOutwards) {
    FuerGedrehteBauwerke([](Programm& P) {
        Netzvorrat netze;
        const Bauteile teile = BauteileSammeln(P, netze);
        ASSERT_GE(teile.Steine.size(), 54u);
        for (const Bauteil& t : teile.Steine) {
            ASSERT_TRUE(t.Kopie) << t.Name;
            const Lage3 l = RechtshaendigeLage(t.Bewegung);
            const auto& r = l.Drehung;
            EXPECT_NEAR(Det3(r), 1, 1e-9) << t.Name;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    EXPECT_NEAR(r[static_cast<size_t>(3 * i)] * r[static_cast<size_t>(3 * j)] +
                                    r[static_cast<size_t>(3 * i + 1)] * r[static_cast<size_t>(3 * j + 1)] +
                                    r[static_cast<size_t>(3 * i + 2)] * r[static_cast<size_t>(3 * j + 2)],
                                i == j, 1e-9)
                        << t.Name;
            const Netzvorrat::Typ& typ = netze.TypVon(*t.Stein);
            Ep e = NetzEcken(typ.Netz, typ.Stein.Ecken);
            for (Punkt& p : e) {
                const Punkt q = Rechtshaendig(p);
                p = {r[0] * q.x + r[1] * q.y + r[2] * q.z + l.Versatz.x, r[3] * q.x + r[4] * q.y + r[5] * q.z + l.Versatz.y,
                     r[6] * q.x + r[7] * q.y + r[8] * q.z + l.Versatz.z};
            }
            for (size_t i = 0; i < t.Stein->Ecken.size(); ++i) {
                const Punkt soll = Rechtshaendig(t.Stein->Ecken[i]);
                EXPECT_LT(std::hypot(e[i].x - soll.x, e[i].y - soll.y, e[i].z - soll.z), 0.01) << t.Name << " vertex " << i;
            }
            const double v = Volumen6(e, typ.Netz) / 6;
            EXPECT_GT(v, 0) << t.Name;
            // Placed vertices are rounded to a thousandth of a millimetre.
            EXPECT_NEAR(v, EigenesVolumen(*t.Stein), 1e-4 * v) << t.Name;
        }
    });
}

// The page shows the layers below the one shown as the first instances of
// each group, so a group lists its stones bottom up (the example's roof
// stones are stored row by row across the layers); every placement is a
// turn as the browser reads it, also by an odd angle.
TEST(Webseite, GroupsListTheirStonesBottomUpPlacedByTurns) {
    FuerGedrehteBauwerke([](Programm& P) {
        Netzvorrat netze;
        const std::string daten = WebseitenDaten(BauteileSammeln(P, netze), P.Titel);
        const std::regex gruppe(R"re("m":\[([^\]]*)\],"lage":\[([^\]]*)\])re");
        int gruppen = 0, steine = 0;
        for (auto it = std::sregex_iterator(daten.begin(), daten.end(), gruppe); it != std::sregex_iterator(); ++it) {
            ++gruppen;
            std::vector<double> m;
            std::vector<int> lagen;
            for (std::istringstream z(std::regex_replace((*it)[1].str(), std::regex(","), " ")); z;) {
                double x;
                if (z >> x) m.push_back(x);
            }
            for (std::istringstream z(std::regex_replace((*it)[2].str(), std::regex(","), " ")); z;) {
                int x;
                if (z >> x) lagen.push_back(x);
            }
            ASSERT_EQ(m.size(), 12 * lagen.size());
            EXPECT_TRUE(std::is_sorted(lagen.begin(), lagen.end())) << (*it)[2].str();
            for (size_t s = 0; s < lagen.size(); ++s, ++steine) {
                std::array<float, 9> r{};
                for (size_t k = 0; k < 9; ++k) r[k] = static_cast<float>(m[12 * s + k]);
                EXPECT_NEAR(Det3({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]}), 1, 1e-6) << (*it)[1].str();
                for (size_t i = 0; i < 3; ++i)
                    EXPECT_NEAR(std::hypot(r[3 * i], r[3 * i + 1], r[3 * i + 2]), 1, 1e-6) << (*it)[1].str();
            }
        }
        EXPECT_GE(gruppen, 6);
        EXPECT_EQ(steine, P.AnzSteine);
    });
}

// The glTF file as a reader sees it: every stone, turned or not, by a
// proper turn, its triangles facing outwards with normals that agree and
// enclosing the stone's volume.
TEST(GltfExport, TurnedStonesFaceOutwardsWithTheirVolume) {
    FuerGedrehteBauwerke([](Programm& P) {
        Arbeitsordner ordner;
        std::istringstream ein(Knotenbericht(P));
        int steine = 0;
        for (std::string zeile; std::getline(ein, zeile);) {
            Knotenstein k;
            if (!KnotensteinLesen(zeile, k)) continue;
            const int i = std::stoi(k.name.substr(k.name.find('_') + 1));
            EXPECT_NEAR(k.det, 1, 1e-6) << zeile;
            EXPECT_NEAR(k.volumen, EigenesVolumen(P.Bauwerk[static_cast<size_t>(i)].Stein), 1e-4 * k.volumen) << zeile;
            EXPECT_EQ(k.falscheNormalen, 0) << zeile;
            ++steine;
        }
        EXPECT_EQ(steine, P.AnzSteine);
    });
}

TEST(GltfExport, ExampleAndLargeBuildingPassTheValidator) {
    Arbeitsordner ordner;
    std::string fehler;
    {
        Umgebung u;
        Programm& P = Start(u);
        ASSERT_TRUE(BauwerkLesen(P, Quellen + "/docs/Gartenhaus.q3d"));
        ASSERT_TRUE(GlbSchreiben(P, "garten.glb", fehler)) << fehler;
    }
    {
        Umgebung u;
        Programm& P = Start(u);
        GrossesBauwerk(P, 2500);
        P.AnzSteine >= 5 ? void(P.Bauwerk[5].Zustand = Geloescht) : void();
        ASSERT_TRUE(GlbSchreiben(P, "gross.glb", fehler)) << fehler;
    }
    int rc = 0;
    const std::string bericht = Validator("garten.glb gross.glb", rc);
    EXPECT_EQ(rc, 0) << bericht;
    EXPECT_NE(bericht.find("garten.glb: 0 Fehler, 0 Warnungen"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("gross.glb: 0 Fehler, 0 Warnungen"), std::string::npos) << bericht;
}

// Read back as a glTF reader sees it: one node per stone named as in OBJ,
// under its layer's node (the alias name where there is one), sitting
// where the stone sits (metres, z negated), one mesh per type and colour.
TEST(GltfExport, EveryStoneWhereTheBuildingHasItUnderItsLayer) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = Start(u);
    GrossesBauwerk(P, 600);
    P.Bauwerk[7].Zustand = Geloescht;
    LagenAuffrischen(P);
    P.Lagen.Lagentabelle[1].Alias = "Dach \"oben\", Küche";
    std::istringstream ein(Knotenbericht(P));
    std::string zeile, lage;
    std::map<std::string, std::pair<std::string, std::array<double, 6>>> steine;
    std::vector<std::string> lagen;
    std::set<std::string> netze;
    while (std::getline(ein, zeile)) {
        if (zeile.rfind("L\t", 0) == 0) lagen.push_back(lage = zeile.substr(2));
        Knotenstein k;
        if (!KnotensteinLesen(zeile, k)) continue;
        steine[k.name] = {lage, k.box};
        netze.insert(k.netz);
    }
    EXPECT_EQ(lagen, (std::vector<std::string>{"Lage 1", "Dach \"oben\", Küche", "Lage 3"}));
    ASSERT_EQ(steine.size(), 599u);
    std::set<std::pair<int, int>> typFarbe;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        const std::string name = Katalog()[static_cast<size_t>(KatalogIndex(s.Stein.Name))].Name + "_" + std::to_string(i);
        if (s.Zustand == Geloescht) {
            EXPECT_EQ(steine.count(name), 0u);
            continue;
        }
        typFarbe.insert({KatalogIndex(s.Stein.Name), s.Stein.Farbe});
        ASSERT_EQ(steine.count(name), 1u) << name;
        const auto& [l, box] = steine[name];
        EXPECT_EQ(l, lagen[static_cast<size_t>(LageVonHoehe(P, SteinBoden(P, i)) - 1)]) << name;
        const Grenzen6 g = GrenzenBerechnen(s.Stein.Ecken);
        const std::array<double, 6> soll = {g.xMin, g.yMin, -g.zMax, g.xMax, g.yMax, -g.zMin};
        for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(box[k], soll[k], 0.002) << name << " coordinate " << k;
    }
    EXPECT_EQ(netze.size(), typFarbe.size());  // shared by the stones of a type and colour
}

TEST(GltfExport, ColoursAreLinearPlastic) {
    const std::string glb = GlbDaten({}, "leer");
    ASSERT_GE(glb.size(), 20u);
    EXPECT_EQ(glb.substr(0, 4), "glTF");
    EXPECT_EQ(glb.size() % 4, 0u);
    // The bright yellow of the program (255, 237, 165) in linear light.
    const auto gelb = LineareFarbe(0);
    EXPECT_NEAR(gelb[0], 1.0, 1e-4);
    EXPECT_NEAR(gelb[1], 0.8469, 1e-3);
    EXPECT_NEAR(gelb[2], 0.3763, 1e-3);
}

// The admesh report as numbers by their labels.
std::map<std::string, double> Admesh(const std::string& datei, std::string& bericht) {
    int rc = 0;
    bericht = Befehl("admesh " + datei, rc);
    std::map<std::string, double> r;
    std::istringstream ein(bericht);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        for (const char* name : {"Number of parts", "Degenerate facets", "Edges fixed", "Facets removed",
                                 "Facets added", "Facets reversed", "Backwards edges", "Normals fixed",
                                 "Total disconnected facets", "Number of facets"}) {
            const size_t bei = zeile.find(name);
            if (bei == std::string::npos) continue;
            const size_t doppelpunkt = zeile.find(':', bei);
            r[name] = std::stod(zeile.substr(doppelpunkt + 1));
        }
    }
    EXPECT_EQ(rc, 0) << bericht;
    return r;
}

void ErwarteSauber(const std::map<std::string, double>& z, double teile, const std::string& bericht) {
    EXPECT_EQ(z.at("Number of parts"), teile) << bericht;
    for (const char* name : {"Degenerate facets", "Edges fixed", "Facets removed", "Facets added", "Facets reversed",
                             "Backwards edges", "Normals fixed", "Total disconnected facets"})
        EXPECT_EQ(z.at(name), 0) << name << "\n" << bericht;
}

TEST(StlExport, EveryCatalogStoneIsCleanForAdmesh) {
    Arbeitsordner ordner;
    const auto objekte = KatalogObjekte();
    std::vector<const Stn*> steine;
    for (const ObjObjekt& o : objekte) steine.push_back(&o.Stein);
    std::string fehler;
    ASSERT_TRUE(GanzeDateiSchreiben("katalog.stl", StlDaten(steine, "Katalog"), fehler)) << fehler;
    std::string bericht;
    ErwarteSauber(Admesh("katalog.stl", bericht), static_cast<double>(steine.size()), bericht);
}

TEST(StlExport, BuildingInMillimetresOnTheBedZUp) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", -40, 10, 5, 0);
    Setzen(P, "95a", -15, 10, 5, 1);
    Setzen(P, "4", -40, 35, 5, 2);
    std::string fehler;
    ASSERT_TRUE(StlSchreiben(P, "bau.stl", fehler)) << fehler;
    const std::string d = DateiBytes("bau.stl");
    ASSERT_GE(d.size(), 84u);
    EXPECT_NE(d.substr(0, 5), "solid");  // that would be the text form
    std::uint32_t n = 0;
    std::memcpy(&n, d.data() + 80, 4);
    ASSERT_EQ(d.size(), 84 + 50 * static_cast<size_t>(n));
    std::array<float, 3> lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (size_t t = 0; t < n; ++t)
        for (int e = 1; e <= 3; ++e)
            for (int k = 0; k < 3; ++k) {
                float x;
                std::memcpy(&x, d.data() + 84 + 50 * t + 12 * static_cast<size_t>(e) + 4 * static_cast<size_t>(k), 4);
                lo[static_cast<size_t>(k)] = std::min(lo[static_cast<size_t>(k)], x);
                hi[static_cast<size_t>(k)] = std::max(hi[static_cast<size_t>(k)], x);
            }
    Grenzen6 g{-1e9, 1e9, 1e9, -1e9, 1e9, -1e9};
    for (int i = 1; i <= 3; ++i) {
        const Grenzen6 s = GrenzenBerechnen(P.Bauwerk[static_cast<size_t>(i)].Stein.Ecken);
        g = {std::max(g.yMax, s.yMax), std::min(g.yMin, s.yMin), std::min(g.xMin, s.xMin),
             std::max(g.xMax, s.xMax), std::min(g.zMin, s.zMin), std::max(g.zMax, s.zMax)};
    }
    // x stays, the depth becomes y, the height z; all from 0.
    EXPECT_EQ(lo, (std::array<float, 3>{0, 0, 0}));
    EXPECT_NEAR(hi[0], g.xMax - g.xMin, 1e-3);
    EXPECT_NEAR(hi[1], g.zMax - g.zMin, 1e-3);
    EXPECT_NEAR(hi[2], g.yMax - g.yMin, 1e-3);
    std::string bericht;
    ErwarteSauber(Admesh("bau.stl", bericht), 3, bericht);
}

TEST(StlExport, OneStoneTypeByItsName) {
    Arbeitsordner ordner;
    std::string fehler;
    ASSERT_TRUE(StlSteinSchreiben("309", "309.stl", fehler)) << fehler;
    std::string bericht;
    ErwarteSauber(Admesh("309.stl", bericht), 1, bericht);
    EXPECT_FALSE(StlSteinSchreiben("95A", "x.stl", fehler));
    EXPECT_EQ(fehler, "Einen Stein „95A“ gibt es im Katalog nicht.");
    EXPECT_FALSE(std::filesystem::exists("x.stl"));
    EXPECT_TRUE(SteinartVorhanden("K16x12"));
    EXPECT_FALSE(SteinartVorhanden("K16x1"));
}

// The page's data: stones of a type and colour share a mesh, placed by
// their matrices; user texts cannot end the script they stand in.
TEST(Webseite, SharedMeshesAndTextsThatCannotBreakOut) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0, 0);
    Setzen(P, "1", 25, 0, 0, 0);
    Setzen(P, "1", 50, 0, 0, 1);
    Setzen(P, "4", 0, 25, 0, 2);
    BauNeuAufbauen(P);
    LagenAuffrischen(P);
    P.Lagen.Lagentabelle[1].Alias = "</script><b>";
    P.Titel = "Haus & <Hof>";
    const std::string seite = WebseiteText(P);
    EXPECT_EQ(seite.find("</script><b>"), std::string::npos);
    EXPECT_NE(seite.find("\\u003c/script\\u003e\\u003cb\\u003e"), std::string::npos);
    EXPECT_NE(seite.find("<title>Haus &amp; &lt;Hof&gt;</title>"), std::string::npos);
    EXPECT_NE(seite.find("Permission is hereby granted"), std::string::npos);  // three.js's licence
    EXPECT_NE(seite.find("Content-Security-Policy"), std::string::npos);
    EXPECT_EQ(seite.find("http://"), seite.find("http://www.w3.org"));  // no address to load from
    Netzvorrat netze;
    const std::string daten = WebseitenDaten(BauteileSammeln(P, netze), P.Titel);
    // Two types, three groups: the yellow cubes share theirs.
    EXPECT_NE(daten.find("\"typen\":{\"0\":{\"name\":\"1\""), std::string::npos) << daten.substr(0, 300);
    EXPECT_NE(daten.find("{\"typ\":0,\"farbe\":0,\"m\":[1,0,0,0,1,0,0,0,1,12.5,12.5,-12.5,1,0,0,0,1,0,0,0,1,37.5,12.5,-12.5],"
                         "\"lage\":[1,1]}"),
              std::string::npos)
        << daten;
    EXPECT_NE(daten.find("\"gesamt\":[[\"1g\",0,2],[\"1r\",1,1],[\"4b\",2,1]]"), std::string::npos) << daten;
}

// A building of 2500 stones fits a page of under 3 MB: the stones share
// the meshes of their types and are placed by matrices.
TEST(Webseite, LargeBuildingStaysSmall) {
    Umgebung u;
    Programm& P = Start(u);
    GrossesBauwerk(P, 2500);
    const std::string seite = WebseiteText(P);
    EXPECT_LT(seite.size(), 3'000'000u);
    EXPECT_EQ(seite.find("\"eigene\":[]") != std::string::npos, true);  // every stone an instance
}

// The items of "Datei" → "Exportieren" ask for the file under the
// building's or the stone's name; a failure is shown with its reason,
// a cancelled choice writes nothing.
TEST(Exportmenue, AskForTheFileAndReportAFailure) {
    struct Fall {
        void (*klick)(Programm&);
        std::string endung, name;
    };
    const std::vector<Fall> faelle = {{GltfExportieren1Click, "glb", "Haus"},
                                      {StlExportieren1Click, "stl", "Haus"},
                                      {StlSteinExportieren1Click, "stl", "95a"},
                                      {WebseiteExportieren1Click, "html", "Haus"}};
    for (const Fall& f : faelle) {
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = Start(u);
        Setzen(P, "1", 0, 0, 0, 0);
        BSteineClick(P, "95a");
        P.Titel = "Haus";
        f.klick(P);  // cancelled
        ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
        EXPECT_EQ(u.dateiwahl.gefragt[0].Erweiterung, f.endung);
        EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, f.name);
        EXPECT_EQ(u.dateiwahl.gefragt[0].Filter, "*." + f.endung + "|*." + f.endung);
        EXPECT_TRUE(OrdnerInhalt().empty());
        u.dateiwahl.antworten = {"fehlt/a." + f.endung, "a." + f.endung};
        f.klick(P);
        ASSERT_EQ(u.meldungen.gezeigt.size(), 1u) << f.endung;
        EXPECT_EQ(u.meldungen.gezeigt[0], "Ordner nicht gefunden (Datei fehlt/a." + f.endung + ")");
        f.klick(P);
        EXPECT_EQ(u.meldungen.gezeigt.size(), 1u) << u.meldungen.gezeigt.back();
        EXPECT_EQ(OrdnerInhalt(), std::vector<std::string>{"a." + f.endung});
    }
}

TEST(Exportmenue, StlOfTheCurrentStoneNeedsOne) {
    Umgebung u;
    Programm& P = Start(u);
    P.Bauwerk[0].Stein = Stn{};
    u.dateiwahl.antworten = {"a.stl"};
    StlSteinExportieren1Click(P);
    EXPECT_TRUE(u.dateiwahl.gefragt.empty());
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Es ist kein Stein gewählt."});
}

}  // namespace
}  // namespace q3d::test
