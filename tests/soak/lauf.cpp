#include "lauf.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <unistd.h>

#include "files/bauwerk_datei.h"
#include "model/markieren.h"
#include "view/sicht.h"

namespace q3d::soak {

namespace {

std::filesystem::path NeuerOrdner(std::uint64_t seed) {
    const auto basis = std::filesystem::temp_directory_path() /
                       ("q3d-soak-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(basis);
    std::filesystem::create_directories(basis);
    std::filesystem::current_path(basis);
    return basis;
}

bool EndetMit(const std::string& s, const std::string& e) {
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// The group an operation would act on lies on the grid: the marked stones,
// or all of them, which the question "alles markieren?" marks.
bool MarkierteAufRaster(const Programm& P) {
    const bool markiert = MarkierteVorhanden(P);
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        const bool dabei = markiert ? s.Zustand == Markiert : s.Zustand != Geloescht;
        if (dabei && !AufRaster(s.Stein.Ecken)) return false;
    }
    return true;
}

// GruppenMatrix is a plain shift by a vector on the 0.001 grid.
bool RasterVerschiebung(const Matrix& m) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (m(i, j) != (i == j ? 1.0 : 0.0)) return false;
    return AufRaster(m(0, 3)) && AufRaster(m(1, 3)) && AufRaster(m(2, 3));
}

}  // namespace

Lauf::Lauf(std::uint64_t seed, int schritte, Bilanz& bilanz)
    : altOrdner_(std::filesystem::current_path()),
      ordner_(NeuerOrdner(seed)),
      z_(seed),
      welt_(z_),
      P(*welt_.P),
      // Mostly small buildings, now and then one of a thousand stones.
      fahrer_(welt_, z_, Chance(z_, 0.1) ? 150 + Wuerfel(z_, 850) : 20 + Wuerfel(z_, 130)),
      bilanz_(bilanz),
      schritte_(schritte) {
    stand_ = Festhalten(P);
    ++bilanz_.episoden;
}

Lauf::~Lauf() {
    std::filesystem::current_path(altOrdner_);
    std::error_code ec;
    std::filesystem::remove_all(ordner_, ec);
}

bool Lauf::Weiter() {
    if (k_ >= schritte_) return false;
    ++k_;
    ++bilanz_.schritte;
    welt_.meldungen.Leeren();
    welt_.textdatei.Leeren();
    std::vector<std::int32_t> zustaende;
    for (int i = 0; i <= P.AnzSteine; ++i) zustaende.push_back(P.Bauwerk[static_cast<size_t>(i)].Zustand);
    const Vorher vorher{P.AnzSteine, MarkierteAufRaster(P), Fingerabdruecke(P), P.Bauwerk[0].Stein,
                        P.Sicht.SzModel.AnzFl == 0, P.AnzHist, zustaende, P.Titel, P.Sicht.SzBau.Matrix,
                        P.Lagen.Lagenzahl};

    // Now and then everything since the last save or open is taken back.
    if (stand_.gueltig && P.AnzHist - stand_.basis <= 300 && Chance(z_, 0.02)) {
        verlauf_.push_back(std::to_string(k_) + ": undo bis zum Speicherstand (" +
                           std::to_string(P.AnzHist - stand_.basis) + " Schritte)");
        if (verlauf_.size() > 40) verlauf_.pop_front();
        ZurueckPruefen();
        Pruefen({"undo"}, vorher);
        return true;
    }
    const Schritt s = fahrer_.Naechster();
    verlauf_.push_back(std::to_string(k_) + ": " + s.text);
    if (verlauf_.size() > 40) verlauf_.pop_front();
    Pruefen(s, vorher);
    return !s.beendet;
}

void Lauf::ZurueckPruefen() {
    fahrer_.Zuruecknehmen(P.AnzHist - stand_.basis);
    PruefeZurueck(P, stand_, bilanz_.geprueft);
}

void Lauf::Pruefen(const Schritt& s, const Vorher& v) {
    Zaehler& z = bilanz_.geprueft;
    const int alt = v.anzSteine;
    if (s.aktuellBleibt) {
        ++z["Anbau lässt den aktuellen Stein"];
        if (!(P.Bauwerk[0].Stein == v.aktuell)) throw Befund("attaching changed the current stone");
    }
    for (const std::string& m : welt_.meldungen.gezeigt) {
        // Counted by their wording: numbers, file names and what follows
        // " = " (the clipboard's texts) left out, at most 100 wordings.
        BText art;
        const std::string text = m.substr(0, std::min(m.find(" (Datei "), m.find(" = ")));
        for (char c : text)
            if (!std::isdigit(static_cast<unsigned char>(c))) art += c;
            else if (art.empty() || art.back() != '#') art += '#';
        if (bilanz_.meldungen.size() >= 100 && !bilanz_.meldungen.count(art)) art = "(andere)";
        ++bilanz_.meldungen[art];
        if (m == "innen") throw Befund("a stone did not fit its stored points (\"innen\")");
    }
    // A damaged file the dialog offered fails, and leaves the program
    // exactly as it was; any other construction file must open.
    bool kaputt = false;
    for (const std::string& f : welt_.meldungen.fehler) {
        if (f.find("(Datei " + std::string(KaputtName) + ")") != std::string::npos) kaputt = true;
        else if (f.find(".q3d)") != std::string::npos) throw Befund("a construction file failed: " + f);
    }
    if (kaputt) {
        ++z["kaputte Datei lässt alles, wie es war"];
        std::vector<std::int32_t> zustaende;
        for (int i = 0; i <= P.AnzSteine; ++i) zustaende.push_back(P.Bauwerk[static_cast<size_t>(i)].Zustand);
        if (P.AnzSteine != alt || Fingerabdruecke(P) != v.abdruecke || zustaende != v.zustaende ||
            P.AnzHist != v.anzHist || P.Titel != v.titel || !(P.Bauwerk[0].Stein == v.aktuell) ||
            !(P.Sicht.SzBau.Matrix == v.sicht) || P.Lagen.Lagenzahl != v.lagenzahl)
            throw Befund("a damaged file changed the program");
    }
    PruefeGrundwerte(P, z);
    PruefeVerbaut(P, z);
    PruefeHistorie(P, z);
    PruefeSzeneBau(P, z);
    PruefeOrdnung(P.Sicht.SzBau, "SzBau", z);
    if (s.modell && !(v.vorschauLeer && P.Bauwerk[0].Stein == v.aktuell)) {
        PruefeSzeneModel(P, z);
        PruefeOrdnung(P.Sicht.SzModel, "SzModel", z);
    }

    // New stones: read from a file, placed, or shifted copies of stones on
    // the grid lie on the grid.
    bool gelesen = false;
    for (const std::string& d : welt_.textdatei.geoeffnet) gelesen |= EndetMit(d, ".q3d") && !(kaputt && d == KaputtName);
    if (gelesen || P.AnzSteine < alt) {
        PruefeRaster(P, 1, P.AnzSteine, z);
    } else {
        const bool raster = s.wirkung == Wirkung::Setzen || s.wirkung == Wirkung::Lesen ||
                            (s.wirkung == Wirkung::Versetzen && v.markiertAufRaster &&
                             RasterVerschiebung(P.Editieren.GruppenMatrix));
        // The first stone of an empty building keeps the coordinates of the
        // catalog (the view moves instead); every later one is rounded.
        const int erster = alt == 0 && s.wirkung == Wirkung::Setzen ? 2 : alt + 1;
        if (raster) PruefeRaster(P, erster, P.AnzSteine, z);
        // No stone changes in place, except when the whole building is
        // turned or shifted, which undo cannot take back.
        ++z["kein Stein an Ort und Stelle verändert"];
        const std::vector<std::uint64_t> jetzt = Fingerabdruecke(P);
        for (int i = 1; i <= alt; ++i) {
            if (jetzt[static_cast<size_t>(i)] == v.abdruecke[static_cast<size_t>(i)]) continue;
            if (s.wirkung != Wirkung::Ganzes)
                throw Befund("slot " + std::to_string(i) + " changed in place by '" + s.text + "'");
            stand_.geometrie = false;
        }
    }

    for (const std::string& d : welt_.textdatei.geschrieben) {
        if (EndetMit(d, ".q3d")) {
            PruefeBauwerkRundlauf(P, d, z, bilanz_.abweichung);
            if (P.AnzHist != 0) throw Befund("saving left " + std::to_string(P.AnzHist) + " steps to undo");
            gespeichert_[d] = Steinbilder(P, false);
            stand_ = Festhalten(P);
        } else if (EndetMit(d, ".b3d")) {
            PruefeBaugruppeRundlauf(P, d, z, bilanz_.abweichung);
        }
    }
    if (gelesen && welt_.meldungen.fehler.empty()) {
        const std::string& d = welt_.textdatei.geoeffnet.back();
        const auto it = gespeichert_.find(d);
        if (it != gespeichert_.end()) {
            ++z["Öffnen = gespeicherte Steine"];
            PruefeGleicheSteine(it->second, Steinbilder(P, false), "opened " + d, bilanz_.abweichung);
        }
        // Read, written, read again: the same building. Written beside the
        // program's own text file, so that the episode goes on untouched.
        ++z["Öffnen + Schreiben + Öffnen = gleiches Bauwerk"];
        AnsiTextdatei t;
        bool ok = t.Erzeugen(RundlaufName);
        for (const std::string& zeile : BauwerkZeilen(P)) ok = ok && t.Schreiben(zeile) && t.ZeileBeenden();
        if (!t.Schliessen() || !ok) throw Befund("the building opened cannot be written: " + t.Fehlertext());
        PruefeBauwerkRundlauf(P, RundlaufName, z, bilanz_.abweichung);
        stand_ = Festhalten(P);
    }
    if (P.AnzSteine == 0 && P.AnzHist == 0) stand_ = Festhalten(P);
    if (P.AnzHist < stand_.basis) stand_.gueltig = false;

    bilanz_.meisteSteine = std::max(bilanz_.meisteSteine, P.AnzSteine);
    bilanz_.meisteFlaechen = std::max(bilanz_.meisteFlaechen, P.Sicht.SzBau.AnzFl);
}

}  // namespace q3d::soak
