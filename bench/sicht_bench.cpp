// The building view of a large building: constructing the scene, ordering
// it, painting it, the full rebuild, and placing one more stone. Painting
// goes into a plain pixel buffer, so that the drawing figure is a real
// painting cost and the other figures can be read as multiples of it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "fenster/hauptfenster.h"
#include "ganz_sehen.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/setzen.h"
#include "view/sicht.h"

using namespace q3d;

namespace {

// Fills polygons and rectangles into a pixel buffer, outlines with a solid pen.
class Pixelbild : public Leinwand {
public:
    Pixelbild(int b, int h) : breite(b), hoehe(h), pixel(static_cast<size_t>(b * h), Weiss) {}
    int Breite() const override { return breite; }
    int Hoehe() const override { return hoehe; }
    void PinselFarbe(Farbwert c) override { pinsel = c; }
    Farbwert AktPinselFarbe() const override { return pinsel; }
    void StiftSolide(bool s) override { solide = s; }
    void Schrift(int, bool) override {}
    void Schriftfarbe(Farbwert) override {}
    void Rechteck(int x1, int y1, int x2, int y2) override {
        // Within a limit only the parts inside it are filled, as a real
        // canvas clips a rectangle.
        if (!begrenzt) {
            Fuellen({x1, y1, x2, y2});
            return;
        }
        for (const Bildrechteck& b : grenzen)
            Fuellen({std::max(x1, b.x1), std::max(y1, b.y1), std::min(x2, b.x2), std::min(y2, b.y2)});
    }
    void Polygon(const std::vector<Bildpunkt>& p) override {
        int y0 = hoehe, y1 = -1;
        for (const Bildpunkt& q : p) y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        std::vector<double> xs;
        for (int y = std::max(0, y0); y <= std::min(hoehe - 1, y1); ++y) {
            xs.clear();
            const double m = y + 0.5;
            for (size_t j = 0; j < p.size(); ++j) {
                const Bildpunkt& a = p[j];
                const Bildpunkt& b = p[(j + 1) % p.size()];
                if ((a.y <= m) != (b.y <= m)) xs.push_back(a.x + (m - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2)
                for (int x = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
                     x <= std::min(breite - 1, static_cast<int>(std::floor(xs[k + 1] - 0.5))); ++x)
                    Setze(x, y, pinsel);
        }
        if (!solide) return;
        BewegeZu(p.back().x, p.back().y);
        for (const Bildpunkt& q : p) LinieZu(q.x, q.y);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { Rechteck(x1, y1, x2, y2); }
    void BewegeZu(int x, int y) override { stift = {x, y}; }
    void LinieZu(int x, int y) override {
        // Bresenham from the pen position; the end point is not drawn.
        int x0 = stift.x, y0 = stift.y;
        const int dx = std::abs(x - x0), dy = -std::abs(y - y0), sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
        int err = dx + dy;
        while (x0 != x || y0 != y) {
            Setze(x0, y0, Schwarz);
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
        stift = {x, y};
    }
    void TextAus(int x, int y, const std::string& t) override { Rechteck(x, y, x + TextBreite(t), y + 16); }
    int TextBreite(const std::string& t) override { return static_cast<int>(t.size()) * 8; }
    int TextHoehe(const std::string&) override { return 16; }
    Rasterbild Abbild() const override { return {breite, hoehe, pixel}; }
    bool Ausschnitt(const std::vector<Bildrechteck>& r) override {
        if (maske.empty()) maske.assign(pixel.size(), 0);
        grenzen = r;
        Maskieren(1);
        begrenzt = true;
        return true;
    }
    void AusschnittAufheben() override {
        Maskieren(0);
        begrenzt = false;
    }

private:
    void Fuellen(const Bildrechteck& r) {
        for (int y = std::max(0, r.y1); y < std::min(hoehe, r.y2); ++y)
            for (int x = std::max(0, r.x1); x < std::min(breite, r.x2); ++x) Setze(x, y, pinsel);
    }
    void Maskieren(char wert) {
        for (const Bildrechteck& b : grenzen)
            for (int y = std::max(0, b.y1); y < std::min(hoehe, b.y2); ++y)
                for (int x = std::max(0, b.x1); x < std::min(breite, b.x2); ++x) maske[static_cast<size_t>(y * breite + x)] = wert;
    }
    void Setze(int x, int y, Farbwert c) {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe) return;
        const size_t i = static_cast<size_t>(y * breite + x);
        if (!begrenzt || maske[i]) pixel[i] = c;
    }
    int breite, hoehe;
    std::vector<Farbwert> pixel;
    std::vector<char> maske;  // while begrenzt: the pixels that may change
    std::vector<Bildrechteck> grenzen;
    bool begrenzt = false;
    Farbwert pinsel = Weiss;
    bool solide = true;
    Bildpunkt stift;
};

class Stumm : public Meldungen {
public:
    void Meldung(const std::string&) override {}
    bool Frage(const std::string&) override { return false; }
    void Fehler(const std::string&) override {}
};

struct Bauplatz {
    Stumm meldungen;
    OhneFortschritt fortschritt;
    Pixelbild bau{BauBreite, BauHoehe};
    Pixelbild model{ModelBreite, ModelHoehe};
    std::unique_ptr<Programm> P;

    Bauplatz() {
        Ports ports;
        ports.meldungen = &meldungen;
        ports.fortschritt = &fortschritt;
        ports.bau = &bau;
        ports.model = &model;
        P = NeuesProgramm(ports);
        FormActivate(*P);
    }
};

void Setzen(Programm& P, const char* name, Punkt d, int farbe) {
    Stn s = SteinErzeugen(KatalogIndex(name), static_cast<std::uint8_t>(farbe));
    TrafoListe(s.Ecken, Verschiebung(d), s.Ecken);
    SteinAnfuegen(P, s);
    SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
}

void Setzen(Programm& P, const char* name, Punkt d, int farbe, bool quer) {
    Setzen(P, name, d, farbe);
    if (!quer) return;
    // Turned a quarter about the vertical axis through its centre.
    SBw& s = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    const Matrix m = MatMal(Verschiebung(d), MatMal(Drehmatrix(2, 1, 0), Verschiebung({-d.x, -d.y, -d.z})));
    TrafoListe(s.Stein.Ecken, m, s.Stein.Ecken);
    s.Grenzen = GrenzenBerechnen(s.Stein.Ecken);
}

// A walled castle on the 25 mm grid: four walls, bricks "4" in front and
// behind, cubes at the sides, roof stones along the top of the front and
// back walls; a tower ring of cubes outside each corner with a pyramid
// stone on every top cube; an arcade of arches "95" carrying bricks in
// front; columns "179" stacked in the courtyard's corners; and a square
// keep of bricks crossed layer by layer, built up until the building has
// `ziel` stones.
void Burg(Programm& P, int seite, int schichten, int turmHoehe, int bergfried, int ziel) {
    constexpr double M = 25;
    int farbe = 0;
    for (int s = 0; s < schichten; ++s) {
        const double y = s * M;
        for (int i = 0; i + 1 < seite; i += 2) {
            Setzen(P, "4", {(i + 0.5) * M, y, 0}, 1);
            Setzen(P, "4", {(i + 0.5) * M, y, (seite - 1) * M}, 1);
        }
        for (int k = 1; k < seite - 1; ++k) {
            Setzen(P, "1", {0, y, k * M}, 0);
            Setzen(P, "1", {(seite - 1) * M, y, k * M}, 0);
        }
    }
    for (int cx : {-2, seite + 1})
        for (int cz : {-2, seite + 1})
            for (int s = 0; s < turmHoehe; ++s)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dz = -1; dz <= 1; ++dz)
                        if (dx != 0 || dz != 0) Setzen(P, "1", {(cx + dx) * M, s * M, (cz + dz) * M}, farbe++ % 3);
    const double oben = schichten * M - M / 2;
    for (int k = 0; k < seite; ++k) {
        Setzen(P, "208", {k * M - M / 2, oben, 0}, 3);
        Setzen(P, "208", {k * M - M / 2, oben, (seite - 1) * M}, 3);
    }
    for (int cx : {-2, seite + 1})
        for (int cz : {-2, seite + 1})
            for (int dx = -1; dx <= 1; ++dx)
                for (int dz = -1; dz <= 1; ++dz)
                    if (dx != 0 || dz != 0)
                        Setzen(P, "212", {(cx + dx) * M - M / 2, turmHoehe * M - M / 2, (cz + dz) * M + M / 2}, 1);
    for (int j = 0; 2 * j + 1 < seite; ++j) {
        Setzen(P, "95", {(2 * j + 0.5) * M, -M / 2, -3 * M}, 2);
        Setzen(P, "4", {(2 * j + 0.5) * M, M, -3 * M}, 0);
    }
    for (double x : {2 * M, (seite - 3) * M})
        for (double z : {2 * M, (seite - 3) * M})
            for (int h = 0; h < 3; ++h) Setzen(P, "179", {x, 2 * h * M + M / 2, z}, farbe++ % 4);
    const double x0 = (seite - bergfried) / 2.0 * M, z0 = x0;
    for (int s = 0; P.AnzSteine < ziel; ++s)
        for (int r = 0; r < bergfried && P.AnzSteine < ziel; ++r)
            for (int i = 0; i + 1 < bergfried && P.AnzSteine < ziel; i += 2) {
                const bool quer = s % 2 == 1;
                const Punkt d = quer ? Punkt{x0 + r * M, s * M, z0 + (i + 0.5) * M} : Punkt{x0 + (i + 0.5) * M, s * M, z0 + r * M};
                Setzen(P, "4", d, 2, quer);
            }
}

// The reference building of 5000 stones, or the full one of 9998 (9999
// with the stone placed on it), seen whole as after zooming out.
void Aufstellen(Programm& P, bool voll) {
    if (voll)
        Burg(P, 44, 36, 60, 12, MaxSlots - 2);  // room for the one more stone
    else
        Burg(P, 30, 26, 40, 8, 5000);
    bench::GanzSehen(P);
}

// Built once per run and kept; each benchmark leaves it as it found it.
Bauplatz& Platz(bool voll) {
    auto fertig = [](Bauplatz& b, bool v) -> Bauplatz& {
        if (b.P->AnzSteine == 0) Aufstellen(*b.P, v);
        return b;
    };
    if (voll) {
        static Bauplatz gross;
        return fertig(gross, true);
    }
    static Bauplatz klein;
    return fertig(klein, false);
}

// The scene as the rebuild builds it, on the threads it uses.
void SzeneBauen(Programm& P) { BauSzeneAufbauen(P); }

void Zaehler(benchmark::State& state, const Programm& P) {
    const Bfl& b = P.Sicht.SzBau;
    size_t relationen = 0;
    for (int i = 0; i < b.AnzFl; ++i) relationen += b.Verdeckt[static_cast<size_t>(i)].size();
    state.counters["Steine"] = P.AnzSteine;
    state.counters["Flaechen"] = b.AnzFl;
    state.counters["Relationen"] = static_cast<double>(relationen);
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["SpitzeMB"] = static_cast<double>(r.ru_maxrss) / 1024;
}

void BM_SzeneAufbauen(benchmark::State& state) {
    Programm& P = *Platz(state.range(0)).P;
    for (auto _ : state) {
        SzeneBauen(P);
        benchmark::DoNotOptimize(P.Sicht.SzBau.AnzFl);
    }
    Zaehler(state, P);
}

void BM_Ordnen(benchmark::State& state) {
    Programm& P = *Platz(state.range(0)).P;
    for (auto _ : state) {
        state.PauseTiming();
        SzeneBauen(P);
        state.ResumeTiming();
        FlaechenOrdnen(P, P.Sicht.SzBau, 0);
    }
    Zaehler(state, P);
}

void BM_Zeichnen(benchmark::State& state) {
    Programm& P = *Platz(state.range(0)).P;
    SzeneBauen(P);
    FlaechenOrdnen(P, P.Sicht.SzBau, 0);
    for (auto _ : state) SzeneZeichnen(P, P.Sicht.SzBau);
    Zaehler(state, P);
}

// Milliseconds since t.
double Seit(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Each rebuild is followed by drawing the faces alone (untimed), so that
// the counter JeZeichnen gives the ratio of the two measured side by side,
// whatever else the machine is doing.
void BM_BauNeuAufbauen(benchmark::State& state) {
    Programm& P = *Platz(state.range(0)).P;
    double bauen = 0, zeichnen = 0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        BauNeuAufbauen(P);
        bauen += Seit(t);
        state.PauseTiming();
        const auto z = std::chrono::steady_clock::now();
        SzeneZeichnen(P, P.Sicht.SzBau);
        zeichnen += Seit(z);
        state.ResumeTiming();
    }
    state.counters["JeZeichnen"] = bauen / zeichnen;
    Zaehler(state, P);
}

// One more stone placed by SteinSetzen at the middle of the front-most
// face, with its pick, its rounding and its partial drawing; then taken
// away again and the view drawn anew (untimed), so that every iteration
// places into the same building. JeZeichnen: placing against that drawing.
void BM_EinSteinSetzen(benchmark::State& state) {
    Programm& P = *Platz(state.range(0)).P;
    BauNeuAufbauen(P);
    BSteineClick(P, "1");
    Bfl& b = P.Sicht.SzBau;
    const Ex runden = b.Runde;
    const int rundenStand = b.RundenStand;
    const Area& oben = b.Fl[static_cast<size_t>(b.Folge[0].Flaeche)];
    Bildpunkt ziel;
    for (const Bildpunkt& q : oben.Punkte) ziel = {ziel.x + q.x, ziel.y + q.y};
    ziel = {ziel.x / static_cast<int>(oben.Punkte.size()), ziel.y / static_cast<int>(oben.Punkte.size())};
    int teilweise = 0, gesetzt = 0;
    double setzen = 0, zeichnen = 0;
    for (auto _ : state) {
        const int vorher = b.AnzFl;
        const int steine = P.AnzSteine;
        const auto t = std::chrono::steady_clock::now();
        SteinSetzen(P, ziel.x, ziel.y);
        setzen += Seit(t);

        state.PauseTiming();
        gesetzt += P.AnzSteine == steine + 1;
        teilweise += b.Gezeichnet.Gueltig && b.Gezeichnet.AnzFl == b.AnzFl;
        for (int i = 0; i < vorher; ++i) std::erase_if(b.Verdeckt[static_cast<size_t>(i)], [&](int f) { return f >= vorher; });
        for (auto& zelle : P.Sicht.Raster.Zellen) std::erase_if(zelle, [&](const Zellbelegung& e) { return e.Flaeche >= vorher; });
        size_t rest = 0;
        for (int p = 0; p < b.AnzFl; ++p)
            if (b.Folge[static_cast<size_t>(p)].Flaeche < vorher) b.Folge[rest++] = b.Folge[static_cast<size_t>(p)];
        b.AnzFl = vorher;
        b.Runde = runden;
        b.RundenStand = rundenStand;
        if (P.AnzSteine == steine + 1) {
            VerbautMinus(P, P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Stein);
            --P.AnzSteine;
            --P.AnzHist;
            P.Bauwerk.resize(static_cast<size_t>(P.AnzSteine) + 1);
        }
        const auto z = std::chrono::steady_clock::now();
        SzeneZeichnen(P, P.Sicht.SzBau);
        zeichnen += Seit(z);
        state.ResumeTiming();
    }
    state.counters["Gesetzt"] = benchmark::Counter(gesetzt, benchmark::Counter::kAvgIterations);
    state.counters["Teilweise"] = benchmark::Counter(teilweise, benchmark::Counter::kAvgIterations);
    state.counters["JeZeichnen"] = setzen / zeichnen;
    Zaehler(state, P);
}

}  // namespace

BENCHMARK(BM_SzeneAufbauen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ordnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BauNeuAufbauen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EinSteinSetzen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
