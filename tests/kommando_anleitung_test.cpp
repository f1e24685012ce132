// The building instructions laid out against a recording document, the two
// menu items of "Datei", and a whole command-line run with doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "ausgabe/anleitung.h"
#include "ausgabe/anleitung_dialog.h"
#include "ausgabe/ausgaben.h"
#include "fenster/hauptfenster.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "kommando/ausfuehren.h"
#include "lagen_hilfe.h"
#include "material/listenfenster.h"
#include "material/steinsuche.h"
#include "material/vorrat.h"
#include "support/arbeitsordner.h"
#include "support/ausgabe_doubles.h"
#include "support/standardausgabe.h"

namespace q3d::test {
namespace {

// The building view as a record: each picture taken of it is the list of
// its drawing calls since it was last cleared white, kept in bilder, with
// the picture's pixels telling which entry it is.
struct Bauaufzeichnung : LeinwandDouble {
    using LeinwandDouble::LeinwandDouble;
    size_t seit = 0;
    mutable std::vector<std::vector<std::string>> bilder;
    void Rechteck(int x1, int y1, int x2, int y2) override {
        if (x1 == 0 && y1 == 0 && x2 == breite && y2 == hoehe && pinsel == Weiss) seit = aufrufe.size();
        LeinwandDouble::Rechteck(x1, y1, x2, y2);
    }
    void Polygon(const std::vector<Bildpunkt>& p) override {
        LeinwandDouble::Polygon(p);
        aufrufe.back() += " in " + std::to_string(pinsel);
    }
    Rasterbild Abbild() const override {
        bilder.emplace_back(aufrufe.begin() + static_cast<std::ptrdiff_t>(seit), aufrufe.end());
        return {1, 1, {static_cast<Farbwert>(bilder.size() - 1)}};
    }
};

// The doubles with the two output ports as well.
struct Ausgabeumgebung : Umgebung {
    BildausgabeDouble bilder;
    DokumentDouble dokument;
    Bauaufzeichnung aufzeichnung{1105, 817};
    explicit Ausgabeumgebung(bool aufzeichnen = false) {
        Ports p = P->io;
        p.bildausgabe = &bilder;
        p.dokument = &dokument;
        if (aufzeichnen) p.bau = &aufzeichnung;
        P = NeuesProgramm(p);
    }
    // What a picture on the page shows, when the building view is recorded.
    const std::vector<std::string>& Gezeichnet(const DokumentDouble::Bildchen& b) const {
        return aufzeichnung.bilder.at(b.bild.Pixel.at(0));
    }
};

bool Enthaelt(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Yellow and red cubes on the ground, a yellow cube on the yellow one.
Programm& Turm(Ausgabeumgebung& u, bool lagenBenennen = true) {
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0, 0);
    Setzen(P, "1", 25, 0, 0, 1);
    Setzen(P, "1", 0, 25, 0, 0);
    for (int i = 1; i <= P.AnzSteine; ++i) VerbautPlus(P, P.Bauwerk[static_cast<size_t>(i)].Stein);
    BauNeuAufbauen(P);
    if (lagenBenennen) {
        LageneinteilungErneuern(P);
        P.Lagen.Lagentabelle[1].Alias = "Oben";
    }
    P.Titel = "Turm";
    return P;
}

// The pieces of the pictures after the steps: a box cut from a picture,
// as far as it lies within it.
TEST(Anleitung, APieceOfAPictureIsCutWithinThePicture) {
    const Rasterbild b{3, 2, {1, 2, 3, 4, 5, 6}};
    struct Fall {
        Bildrechteck box;
        Rasterbild teil;
    };
    for (const Fall& f : std::vector<Fall>{{{0, 0, 3, 2}, b},
                                           {{1, 0, 3, 1}, {2, 1, {2, 3}}},
                                           {{1, 1, 9, 9}, {2, 1, {5, 6}}},
                                           {{-4, -4, 1, 2}, {1, 2, {1, 4}}},
                                           {{2, 1, 2, 2}, {0, 1, {}}},
                                           {{5, 5, 9, 9}, {0, 0, {}}}}) {
        const Rasterbild t = Bildausschnitt(b, f.box);
        EXPECT_EQ(t.Breite, f.teil.Breite) << f.box.x1 << "," << f.box.y1;
        EXPECT_EQ(t.Hoehe, f.teil.Hoehe) << f.box.x1 << "," << f.box.y1;
        EXPECT_EQ(t.Pixel, f.teil.Pixel) << f.box.x1 << "," << f.box.y1;
    }
}

TEST(Anleitung, ACoverWithThePartsThenOnePagePerStep) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    const DokumentDouble& d = u.dokument;
    EXPECT_TRUE(d.beendet);
    EXPECT_EQ(d.pfad, "turm.pdf");
    EXPECT_EQ(d.titel, "Turm");
    EXPECT_EQ(d.format, Seitenformat::A4);
    ASSERT_EQ(d.seiten.size(), 3u);

    const auto erste = d.Texte(0);
    EXPECT_EQ(erste[0], "Turm");
    EXPECT_TRUE(Enthaelt(erste, "Bauanleitung: 3 Steine in 2 Lagen"));
    for (const char* t : {"Steineliste", "Stein", "Anzahl", "Quader", "1g", "2×", "1r", "1×", "Zusammen 3 Steine",
                          "Seite 1 von 3"})
        EXPECT_TRUE(Enthaelt(erste, t)) << t;
    EXPECT_FALSE(Enthaelt(erste, "fehlt"));  // no selection, no stock columns
    ASSERT_EQ(d.seiten[0].bilder.size(), 1u);  // the building

    const auto lage1 = d.Texte(1), lage2 = d.Texte(2);
    EXPECT_EQ(lage1[0], "Lage 1 von 2");
    EXPECT_EQ(lage2[0], "Lage 2 von 2");
    EXPECT_EQ(lage2[1], "Oben");
    EXPECT_TRUE(Enthaelt(lage2, "Seite 3 von 3"));
    EXPECT_TRUE(Enthaelt(lage1, "Mit diesem Schritt sind 2 von 3 Steinen verbaut."));
    EXPECT_TRUE(Enthaelt(lage2, "Mit diesem Schritt sind 3 von 3 Steinen verbaut."));
    EXPECT_TRUE(Enthaelt(lage1, "1r"));
    EXPECT_FALSE(Enthaelt(lage2, "1r"));
    ASSERT_EQ(d.seiten[1].bilder.size(), 1u);  // the building after the step; the plan is drawn
    // Drawn at 560 x 414 pixels, smaller than the view, into its frame
    // 62 mm high (of the picture only what is not white margin).
    const auto& danach = d.seiten[1].bilder[0];
    EXPECT_NEAR(danach.breite / danach.bild.Breite, 62.0 / 414, 1e-9);
    EXPECT_NEAR(danach.hoehe / danach.bild.Hoehe, 62.0 / 414, 1e-9);
    EXPECT_EQ(u.bau.Breite(), 1105);  // and the view has its size again
    EXPECT_TRUE(Enthaelt(lage1, "Danach"));
}

// The steps of one layer of n x n cubes, laid row after row.
Programm& Flaeche(Ausgabeumgebung& u, int n) {
    Programm& P = Start(u);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) Setzen(P, "1", 25.0 * x, 0, 25.0 * z, (x + z) % 3);
    for (int i = 1; i <= P.AnzSteine; ++i) VerbautPlus(P, P.Bauwerk[static_cast<size_t>(i)].Stein);
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    return P;
}

TEST(Anleitung, ALargeLayerIsSplitIntoStepsFromTheBackLeftToTheFrontRight) {
    Ausgabeumgebung u;
    Programm& P = Flaeche(u, 10);
    const std::vector<Bauschritt> s = BauschritteBilden(P, StandardSchrittgroesse);
    ASSERT_EQ(s.size(), 5u);
    std::set<int> alle;
    double vorigeTiefe = 1e9, vorigesLinks = -1e9;
    for (size_t k = 0; k < s.size(); ++k) {
        EXPECT_EQ(s[k].Lage, 1);
        EXPECT_EQ(s[k].Nummer, static_cast<int>(k + 1));
        EXPECT_EQ(s[k].Anzahl, 5);
        EXPECT_LE(s[k].Slots.size(), 24u);
        alle.insert(s[k].Slots.begin(), s[k].Slots.end());
        // Each step is a patch in front of the one before, or beside it
        // to the right.
        double tiefe = 0, links = 0;
        for (int i : s[k].Slots) {
            tiefe += P.Bauwerk[static_cast<size_t>(i)].Grenzen.zMin;
            links += P.Bauwerk[static_cast<size_t>(i)].Grenzen.xMin;
        }
        tiefe /= static_cast<double>(s[k].Slots.size());
        links /= static_cast<double>(s[k].Slots.size());
        EXPECT_TRUE(tiefe < vorigeTiefe || (tiefe == vorigeTiefe && links > vorigesLinks)) << k;
        vorigeTiefe = tiefe, vorigesLinks = links;
    }
    EXPECT_EQ(alle.size(), 100u);
    const Grenzen6& hintenLinks = P.Bauwerk[static_cast<size_t>(s.front().Slots.front())].Grenzen;
    EXPECT_EQ(hintenLinks.xMin, 0);
    EXPECT_EQ(hintenLinks.zMin, 225);
    const Grenzen6& vorneRechts = P.Bauwerk[static_cast<size_t>(s.back().Slots.back())].Grenzen;
    EXPECT_EQ(vorneRechts.xMin, 225);
    EXPECT_EQ(vorneRechts.zMin, 0);

    // A small layer stays one step; a step size of 1 makes a step of every stone.
    EXPECT_EQ(BauschritteBilden(P, 100).size(), 1u);
    EXPECT_EQ(BauschritteBilden(P, 1).size(), 100u);

    ASSERT_TRUE(AnleitungSchreiben(P, "flaeche.pdf"));
    const DokumentDouble& d = u.dokument;
    ASSERT_EQ(d.seiten.size(), 1u + 5);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.Texte(static_cast<size_t>(k))[0], "Lage 1 · Schritt " + std::to_string(k) + " von 5");
    EXPECT_TRUE(Enthaelt(d.Texte(2), "Mit diesem Schritt sind 40 von 100 Steinen verbaut."));
}

// What the pictures of a step show: the steps before pale, the step in
// its colours, the steps after it not at all.
TEST(Anleitung, StepPicturesShowTheStoneBuiltSoFar) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    LagenAuffrischen(P);
    const std::vector<Bauschritt> s = BauschritteBilden(P, 24);
    ASSERT_EQ(s.size(), 2u);
    using R = Steinrolle;
    EXPECT_EQ(SchrittRollen(P, s, 0), (std::vector<R>{R::Weg, R::Voll, R::Voll, R::Weg}));
    EXPECT_EQ(SchrittRollen(P, s, 1), (std::vector<R>{R::Weg, R::Blass, R::Blass, R::Voll}));
}

// The parts of the callout of a step page: each name with its count and,
// left of it, the picture's polygons in the stone's colours.
TEST(Anleitung, EveryPartOfAStepIsInItsCalloutWithAPicture) {
    Ausgabeumgebung u;
    Programm& P = Flaeche(u, 3);
    P.Anleitung.Schrittgroesse = 5;  // 9 stones: two steps
    ASSERT_TRUE(AnleitungSchreiben(P, "f.pdf"));
    const std::vector<Bauschritt> s = BauschritteBilden(P, 5);
    ASSERT_EQ(s.size(), 2u);
    for (size_t k = 0; k < s.size(); ++k) {
        const DokumentDouble::Seite& seite = u.dokument.seiten[k + 1];
        const std::vector<Teilposten> teile = Schrittliste(P, s[k]);
        int summe = 0;
        for (const Teilposten& t : teile) {
            summe += t.Anzahl;
            const auto name = std::find_if(seite.texte.begin(), seite.texte.end(), [&](const auto& x) {
                return x.text == PostenName(t) && x.y < 60;
            });
            ASSERT_NE(name, seite.texte.end()) << PostenName(t);
            const auto anzahl = std::find_if(seite.texte.begin(), seite.texte.end(), [&](const auto& x) {
                return x.text == std::to_string(t.Anzahl) + "×" && std::abs(x.x - name->x) < 0.01 && x.y < name->y;
            });
            EXPECT_NE(anzahl, seite.texte.end()) << PostenName(t);
            // The picture: polygons left of the name, in a shade of the stone's colour.
            size_t vielecke = 0;
            for (const auto& v : seite.vielecke) {
                bool links = true;
                for (const Seitenpunkt& q : v.punkte)
                    links = links && q.x < name->x && q.x > name->x - 19 && q.y < name->y + 2 && q.y > name->y - 13;
                const Farbwert vorne = FarbeBerechnen(t.Farbe, 1, 0.15724);
                if (links && std::abs(RotVon(v.farbe) - RotVon(vorne)) + std::abs(BlauVon(v.farbe) - BlauVon(vorne)) < 60) ++vielecke;
            }
            EXPECT_GE(vielecke, 1u) << PostenName(t);
        }
        EXPECT_EQ(summe, static_cast<int>(s[k].Slots.size()));
    }
}

// The names on the plans are text of at least 2.5 mm, set within the plan
// only for the stones of the step.
TEST(Anleitung, PlanNamesAreTextOfAtLeastTwoAndAHalfMillimetres) {
    Ausgabeumgebung u;
    Programm& P = Flaeche(u, 3);
    P.Anleitung.Schrittgroesse = 5;
    ASSERT_TRUE(AnleitungSchreiben(P, "f.pdf"));
    for (size_t k : {1u, 2u}) {
        size_t namen = 0;
        for (const auto& t : u.dokument.seiten[k].texte)
            if (t.text == "1" ) {
                ++namen;
                EXPECT_GE(t.art.Punkt * 25.4 / 72, 2.5);
            }
        EXPECT_EQ(namen, k == 1 ? 4u : 5u);
    }
}

TEST(Anleitung, SelectionShowsStockAndMissingStones) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    EXPECT_EQ(Gesamtliste(P)[0].Vorrat, -1);
    // "Mosaik" holds no cube "1": all three are missing.
    for (int b = 0; b < KastenZahl; ++b)
        if (KastenNamen()[static_cast<size_t>(b)] == "MOS") KastenZaehlen(P, b);
    VorratBerechnen(P);
    ASSERT_EQ(VorratVon(P, 0, 0), 0);
    const std::vector<Teilposten> t = Gesamtliste(P);
    ASSERT_EQ(t.size(), 2u);  // only stones in the building, not the whole stock
    EXPECT_EQ(PostenName(t[0]), "1g");
    EXPECT_EQ(t[0].Anzahl, 2);
    EXPECT_EQ(t[0].Vorrat, 0);
    EXPECT_EQ(t[0].Fehlt, 2);
    EXPECT_EQ(t[0].Gruppe, "Quader");

    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    const auto erste = u.dokument.Texte(0);
    EXPECT_TRUE(Enthaelt(erste, "fehlt"));
    EXPECT_TRUE(Enthaelt(erste, "Es fehlen 3 Steine (rot in der Spalte „fehlt“)."));
    size_t rot = 0;
    for (const auto& text : u.dokument.seiten[0].texte) rot += text.art.Farbe == FehltFarbe && (text.text == "2" || text.text == "1" || text.text == "3");
    EXPECT_EQ(rot, 3u);  // two rows and the total
}

TEST(Anleitung, LayersAreMadeWhenTheBuildingHasNone) {
    Ausgabeumgebung u;
    Programm& P = Turm(u, false);
    ASSERT_EQ(P.Lagen.Lagenzahl, 1);
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    EXPECT_EQ(P.Lagen.Lagenzahl, 3);
    EXPECT_EQ(u.dokument.seiten.size(), 3u);
}

TEST(Anleitung, AnEmptyBuildingGivesTheFirstPageOnly) {
    Ausgabeumgebung u;
    Programm& P = Start(u);
    ASSERT_TRUE(AnleitungSchreiben(P, "leer.pdf"));
    ASSERT_EQ(u.dokument.seiten.size(), 1u);
    EXPECT_TRUE(Enthaelt(u.dokument.Texte(0), "Bauanleitung: 0 Steine in 0 Lagen"));
}

// Every type in n colours, all at the origin.
Programm& Vielfalt(Ausgabeumgebung& u, int farben) {
    Programm& P = Start(u);
    for (int i = 0; i < KatalogGroesse; ++i)
        for (int c = 0; c < farben && PlanVorhanden(i); ++c) {
            Stn s = SteinErzeugen(i, static_cast<std::uint8_t>(c));
            EXPECT_TRUE(SteinAnfuegen(P, s));
            P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
            VerbautPlus(P, s);
        }
    BauNeuAufbauen(P);
    return P;
}

bool Fuss(const std::string& text) { return text.rfind("Seite ", 0) == 0 || text.rfind("Quirlo3D · ", 0) == 0; }

// A list of hundreds of rows goes on over the next pages: every row once,
// with its count and picture, none below the foot, the total at the end.
TEST(Anleitung, ALongListContinuesOnTheNextPagesWithNothingLeftOut) {
    for (const bool letter : {false, true}) {
        Ausgabeumgebung u;
        Programm& P = Vielfalt(u, 3);
        P.Anleitung.Letter = letter;
        P.Anleitung.Schrittgroesse = 10000;  // one step
        ASSERT_TRUE(AnleitungSchreiben(P, "viele.pdf"));
        const DokumentDouble& d = u.dokument;
        EXPECT_EQ(d.format, letter ? Seitenformat::Letter : Seitenformat::A4);
        const double hoehe = Papier(d.format).Hoehe;
        const std::vector<Teilposten> t = Gesamtliste(P);
        ASSERT_GT(t.size(), 160u);
        std::map<std::string, int> gezeigt;
        size_t listenseiten = 0;
        bool summe = false;
        for (size_t s = 0; s + 1 < d.seiten.size(); ++s) {
            const auto texte = d.Texte(s);
            if (s > 0 && !Enthaelt(texte, "Steineliste (Fortsetzung)")) break;
            ++listenseiten;
            for (const auto& text : d.seiten[s].texte) {
                ++gezeigt[text.text];
                EXPECT_TRUE(Fuss(text.text) || text.y < hoehe - 19) << text.text;
                EXPECT_GE(text.art.Punkt, 8);
            }
            summe = summe || Enthaelt(texte, "Zusammen " + std::to_string(P.AnzSteine) + " Steine");
        }
        EXPECT_GE(listenseiten, 3u);
        EXPECT_TRUE(summe);
        for (const Teilposten& p : t) EXPECT_EQ(gezeigt[PostenName(p)], 1) << PostenName(p);
        // Then the step, its plan in parts: the stones reach far.
        for (size_t s = listenseiten; s < d.seiten.size(); ++s) EXPECT_EQ(d.Texte(s)[0].rfind("Lage ", 0), 0u) << d.Texte(s)[0];
    }
}

// Marks made while working and the reference point leave no trace: the
// document is the same as one of the building without them.
TEST(Anleitung, MarksMadeWhileWorkingNeverShow) {
    auto schreiben = [](bool markieren) {
        auto u = std::make_unique<Ausgabeumgebung>(true);
        Programm& P = Turm(*u);
        if (markieren) {
            P.Bauwerk[1].Zustand = Markiert;
            P.Bauwerk[3].Zustand = Markiert;
            P.RefPkt = P.Bauwerk[3].Stein.Ecken[0];
            P.RefPktGesetzt = true;
            BauNeuAufbauen(P);
        }
        EXPECT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
        if (markieren) {
            EXPECT_EQ(P.Bauwerk[1].Zustand, Markiert);  // the window keeps them
            EXPECT_TRUE(P.RefPktGesetzt);
        }
        return u;
    };
    const auto mit = schreiben(true), ohne = schreiben(false);
    const DokumentDouble &a = mit->dokument, &b = ohne->dokument;
    ASSERT_EQ(a.seiten.size(), b.seiten.size());
    for (size_t s = 0; s < a.seiten.size(); ++s) {
        EXPECT_EQ(a.Texte(s), b.Texte(s));
        ASSERT_EQ(a.seiten[s].bilder.size(), b.seiten[s].bilder.size());
        for (size_t i = 0; i < a.seiten[s].bilder.size(); ++i)
            EXPECT_EQ(mit->Gezeichnet(a.seiten[s].bilder[i]), ohne->Gezeichnet(b.seiten[s].bilder[i])) << "page " << s;
        ASSERT_EQ(a.seiten[s].vielecke.size(), b.seiten[s].vielecke.size());
        for (size_t i = 0; i < a.seiten[s].vielecke.size(); ++i) EXPECT_EQ(a.seiten[s].vielecke[i].farbe, b.seiten[s].vielecke[i].farbe);
        EXPECT_EQ(a.seiten[s].linien.size(), b.seiten[s].linien.size());
    }
}

// The cover shows the whole building, framed to fit, whatever zoom the
// window stood at.
TEST(Anleitung, TheCoverShowsTheWholeBuildingWhateverTheZoom) {
    auto deckblatt = [](double zoom) {
        Ausgabeumgebung u(true);
        Programm& P = Turm(u);
        if (zoom != 1) BauZoomen(P, zoom);
        EXPECT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
        return u.Gezeichnet(u.dokument.seiten[0].bilder.at(0));
    };
    const std::vector<std::string> normal = deckblatt(1), nah = deckblatt(8), fern = deckblatt(0.1);
    EXPECT_EQ(nah, normal);
    EXPECT_EQ(fern, normal);
    // Every corner of the faces lies inside the picture, and the building
    // fills most of its width or height.
    int x0 = 1 << 30, x1 = -(1 << 30), y0 = 1 << 30, y1 = -(1 << 30);
    size_t flaechen = 0;
    for (const std::string& a : normal) {
        if (a.rfind("Polygon ", 0) != 0) continue;
        ++flaechen;
        std::istringstream s(a.substr(a.find(':') + 1));
        std::string punkt;
        while (s >> punkt && punkt != "in") {
            const int x = std::stoi(punkt), y = std::stoi(punkt.substr(punkt.find(',') + 1));
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    EXPECT_EQ(flaechen, 3u * 3);  // three faces of each cube
    EXPECT_GT(x0, 0);
    EXPECT_GT(y0, 0);
    EXPECT_LT(x1, 1105);
    EXPECT_LT(y1, 817);
    EXPECT_GT(std::max((x1 - x0) / 1105.0, (y1 - y0) / 817.0), 0.85);
}

// A beam that reaches out beyond the cube it lies on falls until the stone
// of the next layer weighs its back down: only the page of the beam's step
// says what to hold.
TEST(Anleitung, TheStepAfterWhichThePartialBuildingFallsSaysWhatToHold) {
    Ausgabeumgebung u;
    Programm& P = Start(u);
    const auto stein = [&](const char* name, Punkt um, std::uint8_t farbe) {
        Stn s = SteinErzeugen(KatalogIndex(name), farbe);
        TrafoListe(s.Ecken, Verschiebung(um), s.Ecken);
        EXPECT_TRUE(SteinAnfuegen(P, s));
        P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
        VerbautPlus(P, s);
        return P.AnzSteine;
    };
    stein("1", {}, 0);
    const int balken = stein("5", {15, 25, 0}, 1);
    stein("4", {7.5, 50, 0}, 2);
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    ASSERT_TRUE(AnleitungSchreiben(P, "kragarm.pdf"));
    for (size_t k = 0; k < u.dokument.seiten.size(); ++k)
        for (const std::string& t : u.dokument.Texte(k)) EXPECT_NE(t.rfind("Achtung", 0), 0u) << "only when asked for";
    P.Anleitung.Standfestigkeit = true;
    ASSERT_TRUE(AnleitungSchreiben(P, "kragarm.pdf"));
    std::vector<size_t> gewarnt;
    for (size_t k = 0; k < u.dokument.seiten.size(); ++k)
        for (const std::string& t : u.dokument.Texte(k))
            if (t.rfind("Achtung", 0) == 0) {
                gewarnt.push_back(k);
                EXPECT_EQ(t, "Achtung: ohne Stütze fällt 5r (Nr. " + std::to_string(balken) + ").");
            }
    ASSERT_EQ(gewarnt.size(), 1u);
    EXPECT_TRUE(Enthaelt(u.dokument.Texte(gewarnt[0]), "Lage 2 von 3"));
}

// The hook for a warning per step: the step's page prints the stones of
// its list in red.
TEST(Anleitung, AStepWithWarningStonesPrintsThemInAWarningLine) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    LagenAuffrischen(P);
    std::vector<Bauschritt> s = BauschritteBilden(P, 24);
    ASSERT_EQ(s.size(), 2u);
    s[1].Warnsteine = {3};
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf", &s));
    const auto& texte = u.dokument.seiten[2].texte;
    const auto w = std::find_if(texte.begin(), texte.end(), [](const auto& t) { return t.text.rfind("Achtung", 0) == 0; });
    ASSERT_NE(w, texte.end());
    EXPECT_EQ(w->text, "Achtung: ohne Stütze fällt 1g (Nr. 3).");
    EXPECT_NE(w->art.Farbe, Schwarz);
    for (const auto& t : u.dokument.seiten[1].texte) EXPECT_NE(t.text.rfind("Achtung", 0), 0u);
    s[1].Warnsteine = {1, 2, 3};
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf", &s));
    EXPECT_TRUE(Enthaelt(u.dokument.Texte(2), "Achtung: ohne Stütze fallen 1g (Nr. 1), 1r (Nr. 2) und 1g (Nr. 3)."));
}

TEST(Anleitung, TheWindowKeepsWhatItShowed) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    P.Lagen.AktuelleLage = 2;
    P.Lagen.LpMassstab = 2.5;
    P.Lagen.LpVersatzX = 7;
    LageplanZeigen(P);
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    EXPECT_EQ(P.Lagen.AktuelleLage, 2);
    EXPECT_TRUE(P.Lagen.LageplanAktiv);
    EXPECT_TRUE(P.Form1["LageplanBox"].Sichtbar);
    EXPECT_EQ(P.Lagen.LpMassstab, 2.5);
    EXPECT_EQ(P.Lagen.LpVersatzX, 7);

    SchliessLpClick(P);
    BauZoomen(P, 2);
    const Matrix m = P.Sicht.SzBau.Matrix;
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    EXPECT_FALSE(P.Lagen.LageplanAktiv);
    EXPECT_FALSE(P.Form1["LageplanBox"].Sichtbar);
    EXPECT_EQ(P.Sicht.SzBau.Matrix, m);
}

TEST(Anleitung, AFailedDocumentIsReported) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    u.dokument.scheitern = true;
    EXPECT_FALSE(AnleitungSchreiben(P, "voll.pdf"));
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(u.meldungen.gezeigt[0], "Zu wenig Speicherplatz (Datei voll.pdf)");
}

// Cancelled at a page: the document is dropped, nothing is said.
TEST(Anleitung, ACancelledRunDropsTheDocument) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    u.fortschritt.abbrechenBei = 2;
    EXPECT_FALSE(AnleitungSchreiben(P, "turm.pdf"));
    EXPECT_TRUE(u.dokument.verworfen);
    EXPECT_FALSE(u.dokument.beendet);
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
    EXPECT_EQ(u.fortschritt.seiten.front(), std::make_pair(0, 3));
    EXPECT_EQ(u.fortschritt.seiten.back(), std::make_pair(0, 0));  // closed
}

TEST(Ausgabemenue, PictureOfWhatIsShown) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    u.dateiwahl.antworten = {std::string("bild.png")};
    Bildexportieren1Click(P);
    ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Erweiterung, "png");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, "Turm");
    ASSERT_EQ(u.bilder.geschrieben.size(), 1u);
    EXPECT_EQ(u.bilder.geschrieben[0].pfad, "bild.png");
    EXPECT_EQ(u.bilder.geschrieben[0].bild.Pixel, u.bau.Abbild().Pixel);

    P.Lagen.AktuelleLage = 1;
    LageplanZeigen(P);
    u.dateiwahl.antworten = {std::string("plan.png")};
    Bildexportieren1Click(P);
    ASSERT_EQ(u.bilder.geschrieben.size(), 2u);
    EXPECT_EQ(u.bilder.geschrieben[1].bild.Pixel, u.lageplan.Abbild().Pixel);

    Bildexportieren1Click(P);  // cancelled
    EXPECT_EQ(u.bilder.geschrieben.size(), 2u);
    u.bilder.scheitern = true;
    u.dateiwahl.antworten = {std::string("/schreibgeschuetzt/bild.png")};
    Bildexportieren1Click(P);
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(u.meldungen.gezeigt[0], "Dateizugriff verweigert (Datei /schreibgeschuetzt/bild.png)");
}

// The user of the dialog "Bauanleitung": types the step size, chooses the
// paper and goes on or cancels.
void DialogBenutzen(Ausgabeumgebung& u, const std::string& groesse, bool letter, bool weiter) {
    Programm* P = u.P.get();
    u.formulare.benutzer = [=](const std::string& name) {
        ASSERT_EQ(name, "Form4");
        Formular& f = P->Form4;
        EXPECT_TRUE(f.Offen);
        f[anleitung_feld::Schrittgroesse].Text = groesse;
        f[anleitung_feld::Letter].Angekreuzt = letter;
        f[weiter ? anleitung_feld::Weiter : anleitung_feld::Abbrechen].BeiKlick(*P);
    };
}

TEST(Ausgabemenue, InstructionsWithTheDialogThenUnderAChosenName) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    DialogBenutzen(u, "24", false, false);
    BauanleitungalsPDF1Click(P);  // the dialog cancelled
    EXPECT_TRUE(u.dateiwahl.gefragt.empty());
    EXPECT_EQ(u.formulare.gezeigt, std::vector<std::string>{"Form4"});
    EXPECT_EQ(P.Form4[anleitung_feld::Schrittgroesse].Text, "24");  // what the dialog showed

    DialogBenutzen(u, "1", true, true);
    BauanleitungalsPDF1Click(P);  // the file chooser cancelled
    EXPECT_TRUE(u.dokument.seiten.empty());
    ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Erweiterung, "pdf");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, "Bauanleitung Turm");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Filter, "*.pdf|*.pdf");
    EXPECT_EQ(P.Anleitung.Schrittgroesse, 1);
    EXPECT_TRUE(P.Anleitung.Letter);

    u.dateiwahl.antworten = {std::string("a.pdf")};
    BauanleitungalsPDF1Click(P);
    EXPECT_EQ(u.dokument.pfad, "a.pdf");
    EXPECT_EQ(u.dokument.format, Seitenformat::Letter);
    EXPECT_EQ(u.dokument.seiten.size(), 1u + 3);  // a step per stone
    EXPECT_EQ(u.dokument.Texte(1)[0], "Lage 1 · Schritt 1 von 2");
    EXPECT_EQ(P.Form4[anleitung_feld::Schrittgroesse].Text, "1");  // shown again as chosen
}

TEST(Ausgabemenue, AStepSizeThatIsNoNumberIsRefusedAndTheDialogStays) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    for (const char* falsch : {"0", "x", "2,5", "", "10001"}) {
        u.meldungen.gezeigt.clear();
        Programm* p = &P;
        u.formulare.benutzer = [=](const std::string&) {
            p->Form4[anleitung_feld::Schrittgroesse].Text = falsch;
            p->Form4[anleitung_feld::Weiter].BeiKlick(*p);
            EXPECT_TRUE(p->Form4.Offen) << falsch;
            p->Form4[anleitung_feld::Abbrechen].BeiKlick(*p);
        };
        BauanleitungalsPDF1Click(P);
        ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(u.meldungen.gezeigt[0], SchrittgroesseFehlerText(falsch));
        EXPECT_EQ(P.Anleitung.Schrittgroesse, StandardSchrittgroesse);
    }
    EXPECT_TRUE(u.dateiwahl.gefragt.empty());
    EXPECT_EQ(SchrittgroesseFehlerText("0"), "„0“ ist keine ganze Zahl von 1 bis 10000.");
}

TEST(Ausgabemenue, PrintingGoesThroughThePrintDialog) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    DialogBenutzen(u, "24", false, true);
    Bauanleitungdrucken1Click(P);  // the double has no printer: the print dialog counts as cancelled
    EXPECT_TRUE(u.dokument.seiten.empty());
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
}

TEST(Ausgabemenue, ItemsHaveTheirActions) {
    Umgebung u;
    for (const char* punkt : {"Bauanleitung als PDF …", "Bauanleitung drucken …", "Bild exportieren …"}) {
        const auto m = std::find_if(u.P->Menue.begin(), u.P->Menue.end(),
                                    [&](const Menueintrag& e) { return e.Punkt == punkt; });
        ASSERT_NE(m, u.P->Menue.end()) << punkt;
        EXPECT_EQ(m->Menue, "&Datei");
        EXPECT_TRUE(m->Aktion) << punkt;
    }
}

// A whole run as the command line makes it, on a file of the building.
struct Lauf : ::testing::Test {
    Arbeitsordner ordner;
    std::unique_ptr<Ausgabeumgebung> u = std::make_unique<Ausgabeumgebung>();
    void SetUp() override {
        Ausgabeumgebung bauen;
        Programm& P = Turm(bauen);
        ASSERT_TRUE(BauwerkSpeichernUnter(P, "Turm.q3d"));
    }
    // A fresh program for every run, as every call of the command line is.
    int Ausfuehren(std::vector<std::string> argumente) {
        u = std::make_unique<Ausgabeumgebung>();
        const Aufrufoptionen o = KommandozeileLesen(argumente);
        EXPECT_EQ(o.Art, Startart::Ausgeben) << o.Fehler;
        return AusgabenSchreiben(*u->P, o);
    }
    const std::string& Meldung() const { return u->meldungen.gezeigt.back(); }
};

TEST_F(Lauf, PictureOfTheViewAtItsSizeKeepingTheMiddle) {
    ASSERT_EQ(Ausfuehren({"--image", "a.png", "Turm.q3d"}), 0);
    const Matrix m = u->P->Sicht.SzBau.Matrix;
    ASSERT_EQ(u->bilder.geschrieben.size(), 1u);
    EXPECT_EQ(u->bilder.geschrieben[0].bild.Breite, 1105);
    EXPECT_EQ(u->bilder.geschrieben[0].bild.Hoehe, 817);

    ASSERT_EQ(Ausfuehren({"--image", "b.png", "--width", "505", "--height", "417", "Turm.q3d"}), 0);
    EXPECT_EQ(u->bau.Breite(), 505);
    EXPECT_EQ(u->bau.Hoehe(), 417);
    EXPECT_EQ(u->bilder.geschrieben[0].bild.Breite, 505);
    EXPECT_DOUBLE_EQ(u->P->Sicht.SzBau.Matrix(0, 3), m(0, 3) - 300);
    EXPECT_DOUBLE_EQ(u->P->Sicht.SzBau.Matrix(1, 3), m(1, 3) - 200);
    EXPECT_EQ(u->P->Sicht.SzBau.Matrix(0, 0), m(0, 0));  // the scale stays
    EXPECT_EQ(u->P->Sicht.Raster.RasterSpalten, 505 / 16 + 1);  // faces off the small picture are left out
}

TEST_F(Lauf, LayerPlanOrAWrongLayer) {
    ASSERT_EQ(Ausfuehren({"--image", "p.png", "--layer", "2", "Turm.q3d"}), 0);
    EXPECT_EQ(u->P->Lagen.AktuelleLage, 2);
    ASSERT_EQ(u->bilder.geschrieben.size(), 1u);
    EXPECT_EQ(u->bilder.geschrieben[0].bild.Pixel, u->lageplan.Abbild().Pixel);
    EXPECT_EQ(u->lageplan.Breite(), 1105);
    EXPECT_EQ(u->lageplan.Hoehe(), 817 - 32);

    EXPECT_EQ(Ausfuehren({"--image", "p.png", "--layer", "3", "Turm.q3d"}), 2);
    EXPECT_EQ(Meldung(), "Die Lage 3 gibt es nicht: das Bauwerk hat 2 Lagen.");
    EXPECT_TRUE(u->bilder.geschrieben.empty());
}

// Exit status 1: a file could not be read or written, or a list has
// nothing to list. The message names the cause, nothing is written.
TEST_F(Lauf, RunsThatEndWithExitStatusOne) {
    Ausgabeumgebung leer;
    ASSERT_TRUE(BauwerkSpeichernUnter(Start(leer), "Leer.q3d"));
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
        std::string ausgabe;  // the file the run must not leave behind
    };
    const std::vector<Fall> faelle = {
        {{"--image", "a.png", "Fehlt.q3d"}, "Datei nicht gefunden (Datei Fehlt.q3d)", "a.png"},
        {{"--csv", "fehlt/a.csv", "Turm.q3d"}, "Ordner nicht gefunden (Datei fehlt/a.csv)", "fehlt"},
        {{"--stock", "v.vor", "Turm.q3d"}, "Für die Auflistung des Steineevorrats ist eine Materialvorgabe notwendig.",
         "v.vor"},
        {{"--stone-list", "l.txt", "Leer.q3d"}, "Es gibt keine gebauten Steine.", "l.txt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.argumente));
        EXPECT_EQ(Ausfuehren(f.argumente), 1);
        ASSERT_EQ(u->meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(Meldung(), f.meldung);
        EXPECT_TRUE(u->bilder.geschrieben.empty());
        EXPECT_TRUE(u->dokument.seiten.empty());
        EXPECT_FALSE(std::filesystem::exists(f.ausgabe));
    }
}

TEST_F(Lauf, StockIsWhatTheMenuWritesWithTheBoxesAskedFor) {
    ASSERT_EQ(Ausfuehren({"--boxes", "K6,2xK6A", "--stock", "v.vor", "Turm.q3d"}), 0);
    EXPECT_EQ(u->P->Material.KastenAnz[1], 1);
    EXPECT_EQ(u->P->Material.KastenAnz[2], 2);

    // The same building and boxes in the window, "Vorrat" from the menu.
    Ausgabeumgebung fenster;
    Programm& P = Start(fenster);
    ASSERT_TRUE(BauwerkLesen(P, "Turm.q3d"));
    KastenZaehlen(P, 1);
    KastenZaehlen(P, 2);
    KastenZaehlen(P, 2);
    VorratBerechnen(P);
    Vorrat1Click(P);
    const std::string menue = DateiBytes("Turm.vor");
    ASSERT_FALSE(menue.empty());
    EXPECT_EQ(DateiBytes("v.vor"), menue);
}

TEST_F(Lauf, InstructionsWithAStepSizeAndLetterPaper) {
    ASSERT_EQ(Ausfuehren({"--instructions", "a.pdf", "--step-size", "1", "--page-size", "Letter", "Turm.q3d"}), 0);
    EXPECT_EQ(u->dokument.format, Seitenformat::Letter);
    EXPECT_EQ(u->dokument.seiten.size(), 1u + 3);
    ASSERT_EQ(Ausfuehren({"--instructions", "a.pdf", "Turm.q3d"}), 0);
    EXPECT_EQ(u->dokument.format, Seitenformat::A4);
    EXPECT_EQ(u->dokument.seiten.size(), 1u + 2);
    EXPECT_FALSE(u->P->Anleitung.Standfestigkeit);
    ASSERT_EQ(Ausfuehren({"--instructions", "a.pdf", "--stability-steps", "Turm.q3d"}), 0);
    EXPECT_TRUE(u->P->Anleitung.Standfestigkeit);

    const std::pair<std::vector<std::string>, std::string> falsch[] = {
        {{"--instructions", "a.pdf", "--step-size", "0", "Turm.q3d"},
         "„--step-size“ braucht eine ganze Zahl von 1 bis 10000, nicht „0“."},
        {{"--instructions", "a.pdf", "--page-size", "a5", "Turm.q3d"}, "„--page-size“ ist „a4“ oder „letter“, nicht „a5“."},
        {{"--image", "a.png", "--step-size", "3", "Turm.q3d"}, "„--step-size“ gilt nur zusammen mit „--instructions“."},
        {{"--image", "a.png", "--page-size", "a4", "Turm.q3d"}, "„--page-size“ gilt nur zusammen mit „--instructions“."},
        {{"--image", "a.png", "--stability-steps", "Turm.q3d"},
         "„--stability-steps“ gilt nur zusammen mit „--instructions“."},
    };
    for (const auto& [argumente, meldung] : falsch) {
        const Aufrufoptionen o = KommandozeileLesen(argumente);
        EXPECT_EQ(o.Art, Startart::Falsch);
        EXPECT_EQ(o.Fehler, meldung);
    }
}

TEST_F(Lauf, SaveComesFirstAndTheOthersShowTheNewName) {
    ASSERT_EQ(Ausfuehren({"--instructions", "a.pdf", "--save", "Neu.q3d", "Turm.q3d"}), 0);
    EXPECT_EQ(u->P->Titel, "Neu");
    EXPECT_EQ(u->dokument.titel, "Neu");
    EXPECT_EQ(DateiBytes("Neu.q3d"), DateiBytes("Turm.q3d"));
}

TEST_F(Lauf, AttachedAtTheReferencePoint) {
    {
        Ausgabeumgebung teil;
        Programm& P = Start(teil);
        Setzen(P, "1", 0, 0, 0, 2);
        P.RefPkt = {0, 0, 0};
        P.RefPktGesetzt = true;
        ASSERT_TRUE(DateiErzeugen(P, "Teil.b3d") && BaugruppeSchreiben(P, "Teil.b3d"));
    }
    ASSERT_EQ(Ausfuehren({"--attach", "Teil.b3d", "--refpoint", "100,0,50", "--save", "Neu.q3d", "Turm.q3d"}), 0);
    Programm& P = *u->P;
    ASSERT_EQ(P.AnzSteine, 4);
    const Grenzen6 g = GrenzenBerechnen(P.Bauwerk[4].Stein.Ecken);
    EXPECT_DOUBLE_EQ(g.xMin, 100);
    EXPECT_DOUBLE_EQ(g.zMin, 50);
    EXPECT_EQ(P.Bauwerk[4].Stein.Farbe, 2);
    EXPECT_FALSE(P.RefPktGesetzt);  // the pictures show no reference mark
    EXPECT_NE(DateiBytes("Neu.q3d").find(" blau   125.0000"), std::string::npos);
}

// The picture's format goes to the port as the name's extension says; a
// format the port cannot write is a wrong call that writes nothing at all.
TEST_F(Lauf, PictureFormatsAndAFormatThePortLacks) {
    const std::pair<const char*, Bildformat> faelle[] = {
        {"a.png", Bildformat::Png}, {"a.JPG", Bildformat::Jpeg}, {"a.jpeg", Bildformat::Jpeg}, {"a.webp", Bildformat::Webp}};
    for (const auto& [name, format] : faelle) {
        ASSERT_EQ(Ausfuehren({"--image", name, "Turm.q3d"}), 0) << name;
        ASSERT_EQ(u->bilder.geschrieben.size(), 1u);
        EXPECT_EQ(u->bilder.geschrieben[0].format, format) << name;
        EXPECT_EQ(u->bilder.geschrieben[0].pfad, name);
    }
    u = std::make_unique<Ausgabeumgebung>();
    u->bilder.ohneWebp = true;
    const Aufrufoptionen o = KommandozeileLesen({"--save", "Neu.q3d", "--image", "a.webp", "Turm.q3d"});
    EXPECT_EQ(AusgabenSchreiben(*u->P, o), 2);
    EXPECT_EQ(Meldung(), "Das Bildformat WebP kann diese Qt-Installation nicht schreiben; dafür fehlt ihr ein Modul "
                         "(Debian-Paket qt6-image-formats-plugins).");
    EXPECT_TRUE(u->bilder.geschrieben.empty());
    EXPECT_FALSE(std::filesystem::exists("Neu.q3d"));  // refused before the first output
}

// --save to standard output writes the file there and leaves the building
// its name, which the other outputs show.
TEST_F(Lauf, SaveToStandardOutputKeepsTheName) {
    Standardausgabe aus;
    const int code = Ausfuehren({"--save", "-", "--instructions", "a.pdf", "Turm.q3d"});
    const std::string gesendet = aus.Text();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(gesendet, DateiBytes("Turm.q3d"));
    EXPECT_EQ(u->P->Titel, "Turm");
    EXPECT_EQ(u->dokument.titel, "Turm");
    EXPECT_FALSE(std::filesystem::exists("-"));
}

// Each list to standard output is byte for byte the file it would write.
TEST_F(Lauf, ListsToStandardOutputAreTheirFiles) {
    for (const char* option : {"--stone-list", "--csv", "--csv-excel", "--stock"}) {
        SCOPED_TRACE(option);
        ASSERT_EQ(Ausfuehren({"--boxes", "K6", option, "liste", "Turm.q3d"}), 0);
        Standardausgabe aus;
        const int code = Ausfuehren({"--boxes", "K6", option, "-", "Turm.q3d"});
        const std::string gesendet = aus.Text();
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(gesendet.empty());
        EXPECT_EQ(gesendet, DateiBytes("liste"));
        std::filesystem::remove("liste");
    }
}

}  // namespace
}  // namespace q3d::test
