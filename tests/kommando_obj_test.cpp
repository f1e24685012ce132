// The OBJ and MTL export of the building and of the catalog, and the CSV of
// the stone list.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "ausgabe/csv_export.h"
#include "ausgabe/obj_export.h"
#include "lagen_hilfe.h"
#include "material/listen.h"
#include "material/steinsuche.h"
#include "material/vorrat.h"
#include "support/arbeitsordner.h"

namespace q3d::test {
namespace {

// An OBJ file read back: per object its material, vertices and faces (with
// indices counted over the whole file, from 1).
struct Objekt {
    // The name is what follows "o " on its line, so it may hold spaces. The material stays empty
    // when no usemtl line comes after it.
    std::string name, material;
    std::vector<Punkt> ecken;
    std::vector<std::vector<size_t>> flaechen;
};

// Besides each object's own vertices, it appends every vertex to alle in file order, because face
// indices run on from one object to the next and can only be looked up there. Pass alle empty. An
// "o" line must come before the first usemtl, v or f line, since those write into the last object.
std::vector<Objekt> ObjLesen(const std::string& text, std::vector<Punkt>& alle) {
    std::vector<Objekt> r;
    std::istringstream ein(text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        std::istringstream z(zeile);
        std::string art;
        z >> art;
        if (art == "o") r.push_back({zeile.substr(2), "", {}, {}});
        if (art == "usemtl") z >> r.back().material;
        if (art == "v") {
            Punkt p;
            z >> p.x >> p.y >> p.z;
            r.back().ecken.push_back(p);
            alle.push_back(p);
        }
        if (art == "f") {
            std::vector<size_t> f;
            // Reading stops at the first thing that is no number, so faces must be plain indices:
            // "1/2/3" would yield just the 1.
            for (size_t i; z >> i;) f.push_back(i);
            r.back().flaechen.push_back(f);
        }
    }
    return r;
}

// Six times the volume enclosed by the faces, by the divergence theorem:
// positive when every face runs counter-clockwise seen from outside in a
// right-handed system, as OBJ readers take it.
double Volumen6(const std::vector<std::vector<size_t>>& flaechen, const std::vector<Punkt>& alle) {
    // Each face is cut into a fan of triangles around its first corner: four corners give (0,1,2)
    // and (0,2,3). A face with fewer than three corners adds nothing. The surface must be closed,
    // or the sum depends on where the origin lies.
    double v = 0;
    for (const auto& f : flaechen)
        for (size_t j = 1; j + 1 < f.size(); ++j) {
            // OBJ counts vertices from 1, the vector from 0.
            const Punkt& a = alle[f[0] - 1];
            const Punkt& b = alle[f[j] - 1];
            const Punkt& c = alle[f[j + 1] - 1];
            // The triple product a · (b × c) is six times the signed volume of the tetrahedron
            // between the triangle and the origin. A unit cube sums up to 6, or to -6 with all its
            // faces turned round.
            v += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
        }
    return v;
}

TEST(ObjExport, EveryStoneAsStoredWithZTowardsTheViewer) {
    Umgebung u;
    Programm& P = Start(u);
    // The last argument picks the colour: 0, 1 and 2 come back below as gelb, rot and blau.
    Setzen(P, "1", 0, 0, 0, 0);
    Setzen(P, "4", 25, 0, 0, 1);
    Setzen(P, "K16x1", 0, 25, 0, 2);  // the stone keeps five letters of "K16x12"
    Setzen(P, "1", 100, 0, 0, 3);
    // Bauwerk counts from 1, so this is the fourth stone. Marked as deleted it must stay out of
    // the export, which leaves three objects.
    P.Bauwerk[4].Zustand = Geloescht;

    const auto objekte = BauwerkObjekte(P);
    ASSERT_EQ(objekte.size(), 3u);
    std::vector<Punkt> alle;
    const auto gelesen = ObjLesen(ObjText(objekte, "haus.mtl", "Haus"), alle);
    ASSERT_EQ(gelesen.size(), 3u);
    EXPECT_EQ(gelesen[0].name, "1_1");
    EXPECT_EQ(gelesen[1].name, "4_2");
    EXPECT_EQ(gelesen[2].name, "K16x12_3");  // the type's whole name, not the stone's five letters
    EXPECT_EQ(gelesen[0].material, "gelb");
    EXPECT_EQ(gelesen[1].material, "rot");
    EXPECT_EQ(gelesen[2].material, "blau");

    // Number of vertices in the objects before this one. If the first object has eight corners,
    // corner 0 of the second is index 9 in the file: 8 + 1 + 0.
    size_t basis = 0;
    for (size_t o = 0; o < 3; ++o) {
        const Stn& s = P.Bauwerk[o + 1].Stein;
        ASSERT_EQ(gelesen[o].ecken.size(), s.Ecken.size());
        for (size_t i = 0; i < s.Ecken.size(); ++i) {
            // Compared exactly, not within a tolerance: the text must carry enough digits to read
            // back as the same number.
            EXPECT_EQ(gelesen[o].ecken[i].x, s.Ecken[i].x);
            EXPECT_EQ(gelesen[o].ecken[i].y, s.Ecken[i].y);
            // Only z changes its sign. That alone would mirror the solid, so the volume check
            // further down has to show that the faces still run the right way.
            EXPECT_EQ(gelesen[o].ecken[i].z, -s.Ecken[i].z);
        }
        ASSERT_EQ(gelesen[o].flaechen.size(), s.Flaechen.size());
        for (size_t f = 0; f < s.Flaechen.size(); ++f) {
            ASSERT_EQ(gelesen[o].flaechen[f].size(), s.Flaechen[f].size()) << "not split into triangles";
            for (size_t j = 0; j < s.Flaechen[f].size(); ++j)
                EXPECT_EQ(gelesen[o].flaechen[f][j], basis + 1 + static_cast<size_t>(EckeVon(s.Flaechen[f][j])));
        }
        basis += s.Ecken.size();
        // Not mirrored: the solid keeps its volume and its faces face outwards.
        const Grenzen6 g = GrenzenBerechnen(s.Ecken);
        // Works because these three stones fill their bounding boxes; a sloping stone would have
        // less volume than its box. Faces turned inwards would give the negative value.
        EXPECT_NEAR(Volumen6(gelesen[o].flaechen, alle) / 6,
                    (g.xMax - g.xMin) * (g.yMax - g.yMin) * (g.zMax - g.zMin), 1e-6);
    }
}

TEST(ObjExport, CatalogHasEveryTypeInOrderOnTheGroundApart) {
    const auto objekte = KatalogObjekte();
    size_t mitPlan = 0;
    // Adds 1 for each type that has a plan; types without one get no object.
    for (int i = 0; i < KatalogGroesse; ++i) mitPlan += PlanVorhanden(i);
    ASSERT_EQ(objekte.size(), mitPlan);
    std::vector<Punkt> alle;
    const auto gelesen = ObjLesen(ObjText(objekte, "k.mtl", "Katalog"), alle);
    ASSERT_EQ(gelesen.size(), mitPlan);
    std::vector<Grenzen6> boxen;
    // Counts objects while i counts catalog entries. It moves on only for types with a plan, so
    // names and objects stay in step across the gaps.
    size_t k = 0;
    for (int i = 0; i < KatalogGroesse; ++i) {
        if (!PlanVorhanden(i)) continue;
        const Objekt& o = gelesen[k++];
        EXPECT_EQ(o.name, Katalog()[static_cast<size_t>(i)].Name);
        EXPECT_GT(Volumen6(o.flaechen, alle), 0) << o.name << " faces inwards";
        const Grenzen6 g = GrenzenBerechnen(o.ecken);
        EXPECT_NEAR(g.yMin, 0, 1e-9) << o.name;
        boxen.push_back(g);
    }
    for (size_t a = 0; a < boxen.size(); ++a)
        for (size_t b = a + 1; b < boxen.size(); ++b) {
            // Two boxes are apart if their ranges in x or in z do not overlap; touching edges
            // count as apart. Height is left out, as every type stands on y = 0.
            const bool getrennt = boxen[a].xMax <= boxen[b].xMin || boxen[b].xMax <= boxen[a].xMin ||
                                  boxen[a].zMax <= boxen[b].zMin || boxen[b].zMax <= boxen[a].zMin;
            EXPECT_TRUE(getrennt) << gelesen[a].name << " and " << gelesen[b].name << " overlap";
        }
}

TEST(ObjExport, MaterialsAreTheBrightColours) {
    const std::string mtl = MtlText();
    // Each block is searched for as one piece, so its lines must follow each other directly and
    // the numbers must be written just so, "1" and not "1.0".
    for (const char* zeile : {"newmtl gelb\nKa 0 0 0\nKd 1 0.9294 0.6471\n", "newmtl rot\nKa 0 0 0\nKd 1 0.5216 0.3961\n",
                              "newmtl blau\nKa 0 0 0\nKd 0.8431 0.8431 1\n", "newmtl schw\nKa 0 0 0\nKd 0.2353 0.2353 0.2353\n"})
        EXPECT_NE(mtl.find(zeile), std::string::npos) << zeile;
}

TEST(ObjExport, FilesBesideEachOther) {
    // An .obj ending in either case is replaced by .mtl; any other name keeps its ending and gets
    // .mtl added.
    EXPECT_EQ(MtlPfad("a/haus.obj"), "a/haus.mtl");
    EXPECT_EQ(MtlPfad("HAUS.OBJ"), "HAUS.mtl");
    EXPECT_EQ(MtlPfad("haus"), "haus.mtl");
    EXPECT_EQ(MtlPfad("haus.obj.txt"), "haus.obj.txt.mtl");

    Arbeitsordner ordner;
    std::string fehler;
    EXPECT_FALSE(ObjSchreiben("fehlt/haus.obj", {}, "Haus", fehler));
    // The message names the .mtl although the .obj was asked for: the material file is the one
    // that fails first.
    EXPECT_EQ(fehler, "Ordner nicht gefunden (Datei fehlt/haus.mtl)");
    ASSERT_TRUE(ObjSchreiben("haus.obj", {}, "Haus", fehler)) << fehler;
    // An empty building is no error: the heading and the mtllib line remain, and the material file
    // is written in full.
    EXPECT_EQ(DateiBytes("haus.obj"), "# Quirlo3D: Haus, 0 Steine, Millimeter\nmtllib haus.mtl\n");
    EXPECT_EQ(DateiBytes("haus.mtl"), MtlText());
}

TEST(CsvExport, QuotesOnlyWhatWouldSplit) {
    EXPECT_EQ(CsvFeld("95a"), "95a");
    EXPECT_EQ(CsvFeld("Dach, oben"), "\"Dach, oben\"");
    // A quote inside the text is doubled and the whole field is put in quotes.
    EXPECT_EQ(CsvFeld("5\" Stein"), "\"5\"\" Stein\"");
    EXPECT_EQ(CsvFeld("zwei\nZeilen"), "\"zwei\nZeilen\"");
}

// The spreadsheet's dialect splits at semicolons, so a comma needs no
// quotes there, and takes a decimal comma; text that only looks a little
// like a number stays as it is.
TEST(CsvExport, FieldsOfBothDialects) {
    struct Fall {
        std::string text, skript, tabelle;
    };
    // The decimal comma is only for a field that is a number as a whole, with digits on both sides
    // of a single point: "-0.25" becomes "-0,25", while "1.2.3", ".5" and "Lage 2.5" keep their
    // points.
    const std::vector<Fall> faelle = {
        {"95a", "95a", "95a"},
        {"Dach, oben", "\"Dach, oben\"", "Dach, oben"},
        {"Dach; oben", "Dach; oben", "\"Dach; oben\""},
        {"5\" Stein", "\"5\"\" Stein\"", "\"5\"\" Stein\""},
        {"12.5", "12.5", "12,5"},
        {"-0.25", "-0.25", "-0,25"},
        {"-10", "-10", "-10"},
        {"1.2.3", "1.2.3", "1.2.3"},
        {".5", ".5", ".5"},
        {"Lage 2.5", "Lage 2.5", "Lage 2.5"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CsvFeld(f.text, CsvArt::Skript), f.skript) << f.text;
        EXPECT_EQ(CsvFeld(f.text, CsvArt::Tabellenkalkulation), f.tabelle) << f.text;
    }
}

TEST(CsvExport, OneHeaderRowTypeAndColourApartNumbersEverywhere) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0, 0);
    Setzen(P, "K16x1", 25, 0, 0, 3);
    Setzen(P, "1", 0, 25, 0, 0);
    // Stones are numbered from 1 up to and including AnzSteine.
    for (int i = 1; i <= P.AnzSteine; ++i) VerbautPlus(P, P.Bauwerk[static_cast<size_t>(i)].Stein);
    BauNeuAufbauen(P);
    LagenAuffrischen(P);
    // The table counts layers from 0, the heading from 1, so index 1 appears as "Lage 2" with the
    // alias in brackets.
    P.Lagen.Lagentabelle[1].Alias = "Dach, über Küche";
    // CsvText gives out the list built here. The two yellow stones of type 1 share a row: 2 in
    // all, one in each layer.
    BausteinListe(P);
    EXPECT_EQ(CsvText(P),
              "Stein,Farbe,Anzahl,Lage 1,\"Lage 2 (Dach, über Küche)\"\r\n"
              "1,gelb,2,1,1\r\n"
              "16x12,schw,1,1,0\r\n"
              "Ges.,,3,2,1\r\n");
    // For the spreadsheet: the byte-order mark that makes it read UTF-8,
    // semicolons, the alias's comma unquoted.
    EXPECT_EQ(CsvText(P, CsvArt::Tabellenkalkulation),
              "\xEF\xBB\xBF"
              "Stein;Farbe;Anzahl;Lage 1;Lage 2 (Dach, über Küche)\r\n"
              "1;gelb;2;1;1\r\n"
              "16x12;schw;1;1;0\r\n"
              "Ges.;;3;2;1\r\n");
    // With the stock worked out and the list built again, Vorrat and Rest stand between the count
    // and the layers. The 41 characters end just inside the quoted heading of layer 2.
    KastenZaehlen(P, 1);
    VorratBerechnen(P);
    BausteinListe(P);
    EXPECT_EQ(CsvText(P).substr(0, 41), "Stein,Farbe,Anzahl,Vorrat,Rest,Lage 1,\"La");
}

}  // namespace
}  // namespace q3d::test
