// The building view as the user feels it: the real main window (offscreen),
// its Qt canvas and its Qt progress bar, on generated buildings of 1000,
// 5000 and 9998 stones. Every operation goes in as the window's own event
// (mouse, wheel, key, menu) and ends when the window has painted; after each
// one the same faces are painted once more on the same canvas, untimed, so
// that JeZeichnen is the ratio of the two measured side by side.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/anwendung.h"
#include "app/bild_widget.h"
#include "app/foto_fenster.h"
#include "app/hauptfenster_qt.h"
#include "app/qt_leinwand.h"
#include "../ganz_sehen.h"
#include "fenster/hauptfenster.h"
#include "files/bauwerk_datei.h"
#include "layers/lagen.h"
#include "layers/lageplan.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "view/sicht.h"

using namespace q3d;
using q3d::app::Hauptfenster;
using Uhr = std::chrono::steady_clock;

namespace {

double Seit(Uhr::time_point t) { return std::chrono::duration<double, std::milli>(Uhr::now() - t).count(); }

// The stone types the buildings mix: cubes, beams, a column, roof stones.
const char* const Typen[] = {"1", "1", "4", "21", "1", "179", "208", "212", "4", "1"};

struct Masse {
    double breite = 0, hoehe = 0;  // the largest footprint (turned ones included) and height
};

Masse TypMasse() {
    Masse m;
    for (const char* t : Typen) {
        const Grenzen6 g = GrenzenBerechnen(SteinErzeugen(KatalogIndex(t), 0).Ecken);
        m.breite = std::max(m.breite, std::hypot(g.xMax - g.xMin, g.zMax - g.zMin));
        m.hoehe = std::max(m.hoehe, g.yMax - g.yMin);
    }
    return m;
}

double Tausendstel(double x) { return std::nearbyint(x * 1000) / 1000; }

// Stone i of a grid: its type by turn, every second beam crossed, every
// seventh stone turned by an odd angle, its bottom at height y, rounded to
// 0.001 mm as placing rounds.
void SteinStellen(Programm& P, int i, double x, double y, double z) {
    const char* typ = Typen[i % 10];
    Stn s = SteinErzeugen(KatalogIndex(typ), static_cast<std::uint8_t>((i / 10) % 4 == 3 ? i % 3 : (i / 10) % 4));
    const Grenzen6 g = GrenzenBerechnen(s.Ecken);
    const Punkt mitte{(g.xMin + g.xMax) / 2, g.yMin, (g.zMin + g.zMax) / 2};
    double winkel = 0;
    if (i % 7 == 3) winkel = 17 + 13 * (i % 4);  // 17, 30, 43, 56 degrees
    else if (i % 2 == 1 && (typ[0] == '4' || typ[0] == '2')) winkel = 90;
    const double w = winkel * 3.14159265358979323846 / 180;
    const Matrix m = MatMal(Verschiebung({x, y, z}), MatMal(Drehmatrix(2, std::sin(w), std::cos(w)),
                                                            Verschiebung({-mitte.x, -mitte.y, -mitte.z})));
    TrafoListe(s.Ecken, m, s.Ecken);
    for (Punkt& p : s.Ecken) p = {Tausendstel(p.x), Tausendstel(p.y), Tausendstel(p.z)};
    SteinAnfuegen(P, s);
    SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
    VerbautPlus(P, neu.Stein);
}

// n stones in 16 layers of a square grid.
void Bauwerk(Programm& P, int n) {
    const Masse m = TypMasse();
    const int k = static_cast<int>(std::ceil(std::sqrt(n / 16.0)));
    const double zelle = m.breite + 2, lage = m.hoehe;
    for (int i = 0; i < n; ++i) {
        const int l = i / (k * k), r = (i % (k * k)) / k, c = i % k;
        SteinStellen(P, i, c * zelle, l * lage, r * zelle);
    }
    bench::GanzSehen(P);
}

// n stones side by side, all standing at the same height: one layer.
void EineLage(Programm& P, int n) {
    const Masse m = TypMasse();
    const int k = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const double zelle = m.breite + 2;
    for (int i = 0; i < n; ++i) SteinStellen(P, i, (i % k) * zelle, 0, (i / k) * zelle);
    bench::GanzSehen(P);
}

double MB(long kb) { return static_cast<double>(kb) / 1024; }

double JetztMB() {
    std::ifstream statm("/proc/self/statm");
    long seiten = 0, resident = 0;
    statm >> seiten >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

// One window with its building, kept while the benchmarks of one size run.
struct Platz {
    std::unique_ptr<Hauptfenster> fenster;
    QTemporaryDir ordner;
    std::string datei;
    int steine = 0;
    bool lage = false;

    QString start = QDir::currentPath();

    // Opening a file makes its folder the working directory; it goes.
    ~Platz() { QDir::setCurrent(start); }
    Programm& P() { return fenster->Kern(); }
    QWidget* Bau() { return fenster->Ansicht().Widget("Bau"); }
    app::QtLeinwand& Leinwand(const char* bild) {
        return *static_cast<app::BildWidget*>(fenster->Ansicht().Widget(bild))->Leinwand();
    }
};

std::unique_ptr<Platz> aktuell;

void Warten() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

Platz& PlatzFuer(int n, bool lage = false) {
    if (aktuell && aktuell->steine == n && aktuell->lage == lage) return *aktuell;
    aktuell.reset();
    aktuell = std::make_unique<Platz>();
    Platz& p = *aktuell;
    p.steine = n;
    p.lage = lage;
    p.fenster = std::make_unique<Hauptfenster>();
    p.fenster->show();
    if (!QTest::qWaitForWindowExposed(p.fenster.get())) std::abort();
    // On a small screen the picture scrolls; the bar at its foot is the
    // part that must be on screen, so that painting it costs what it costs.
    if (auto* rolle = p.fenster->findChild<QScrollArea*>())
        rolle->ensureWidgetVisible(p.fenster->Ansicht().Widget("ProgressBar1"), 0, 0);
    p.fenster->activateWindow();
    (void)QTest::qWaitForWindowActive(p.fenster.get());
    p.fenster->Aufrufen([n, lage](Programm& P) {
        BSteineClick(P, "1");
        if (lage)
            EineLage(P, n);
        else
            Bauwerk(P, n);
        BauNeuAufbauen(P);
    });
    p.datei = QDir(p.ordner.path()).filePath(QStringLiteral("Gross.q3d")).toStdString();
    p.fenster->Aufrufen([&p](Programm& P) { BauwerkSpeichernUnter(P, p.datei); });
    Warten();
    return p;
}

// Painting the faces of the building view alone on its Qt canvas, as the
// view's drawing does it; the milliseconds it took.
double Zeichnen(Platz& p) {
    Programm& P = p.P();
    const auto t = Uhr::now();
    SzeneZeichnen(P, P.Sicht.SzBau);
    p.Leinwand("Bau").Bild();  // the picture finished
    return Seit(t);
}

void Zaehler(benchmark::State& state, Platz& p, double mal, double zeichnen) {
    Programm& P = p.P();
    state.counters["Steine"] = P.AnzSteine;
    state.counters["Flaechen"] = P.Sicht.SzBau.AnzFl;
    state.counters["JeZeichnen"] = mal / zeichnen;
    state.counters["ZeichnenMs"] = zeichnen / static_cast<double>(state.iterations());
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["SpitzeMB"] = MB(r.ru_maxrss);
    state.counters["JetztMB"] = JetztMB();
}

// A benchmark of one operation of the window: `tun` runs it (timed, the
// window's painting included), `danach` puts the building back (untimed).
template <class Tun, class Danach>
void Messen(benchmark::State& state, Platz& p, Tun tun, Danach danach) {
    double mal = 0, zeichnen = 0;
    for (auto _ : state) {
        const auto t = Uhr::now();
        tun();
        Warten();
        mal += Seit(t);
        state.PauseTiming();
        zeichnen += Zeichnen(p);
        danach();
        state.ResumeTiming();
    }
    Zaehler(state, p, mal, zeichnen);
}

// einer: the rebuild on the calling thread alone, pinned to one core; else
// on every thread and core.
void Faeden(Platz& p, bool einer) {
    p.P().Sicht.Faeden.Begrenzen(einer ? 1 : Helfer::MaxFaeden);
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (einer) {
        CPU_SET(sched_getcpu(), &cpus);
    } else {
        for (int c = 0; c < CPU_SETSIZE; ++c) CPU_SET(c, &cpus);
    }
    sched_setaffinity(0, sizeof cpus, &cpus);
}

QPoint Mitte(const Area& a) {
    QPoint s;
    for (const Bildpunkt& q : a.Punkte) s += QPoint(q.x, q.y);
    return s / static_cast<int>(a.Punkte.size());
}

// The middle of the front-most face of the view.
QPoint Vorne(Programm& P) {
    const Bfl& b = P.Sicht.SzBau;
    return Mitte(b.Fl[static_cast<size_t>(b.Folge[0].Flaeche)]);
}

void Taste(Platz& p, Qt::Key k) {
    // Keys typed into an edit field stay there.
    if (auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget())) feld->clearFocus();
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : p.fenster.get(), k);
}

void BM_Drehen(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    Faeden(p, state.range(1) == 1);
    QWidget* bau = p.Bau();
    Messen(
        state, p,
        [&] {
            QTest::mousePress(bau, Qt::RightButton, {}, QPoint(500, 400));
            QTest::mouseRelease(bau, Qt::RightButton, {}, QPoint(500, 400));
        },
        [] {});
    Faeden(p, false);
}

void BM_Rad(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    QWidget* bau = p.Bau();
    int richtung = 1;
    Messen(
        state, p,
        [&] {
            QWheelEvent e(QPointF(500, 400), bau->mapToGlobal(QPointF(500, 400)), QPoint(), QPoint(0, 120 * richtung),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bau, &e);
        },
        [&] { richtung = -richtung; });
}

void BM_TasteC(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    Messen(state, p, [&] { Taste(p, Qt::Key_C); }, [] {});
}

void BM_Zuruecknehmen(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    Programm& P = p.P();
    Messen(
        state, p, [&] { Taste(p, Qt::Key_Backspace); },
        [&] {
            // The stone taken back comes again, with its history entry.
            SBw& s = P.Bauwerk[static_cast<size_t>(P.Historie[static_cast<size_t>(P.AnzHist)])];
            s.Zustand = Normal;
            VerbautPlus(P, s.Stein);
            ++P.AnzHist;
        });
}

// Marks the last 100 stones of the building.
void HundertMarkieren(Programm& P) {
    for (int i = P.AnzSteine - 99; i <= P.AnzSteine; ++i) P.Bauwerk[static_cast<size_t>(i)].Zustand = Markiert;
}

void BM_GruppeLoeschen(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    Programm& P = p.P();
    HundertMarkieren(P);
    const int hist = P.AnzHist;
    Messen(
        state, p, [&] { Taste(p, Qt::Key_Delete); },
        [&] {
            for (int i = P.AnzSteine - 99; i <= P.AnzSteine; ++i) {
                SBw& s = P.Bauwerk[static_cast<size_t>(i)];
                if (s.Zustand == Geloescht) VerbautPlus(P, s.Stein);
                s.Zustand = Markiert;
            }
            P.AnzHist = hist;
        });
    for (int i = P.AnzSteine - 99; i <= P.AnzSteine; ++i) P.Bauwerk[static_cast<size_t>(i)].Zustand = Normal;
    p.fenster->Aufrufen(BauNeuAufbauen);
}

// The copy needs room for 100 more stones: the largest building is 100
// stones short of the 9998 of the others.
void BM_GruppeKopieren(benchmark::State& state) {
    Platz& p = PlatzFuer(std::min(static_cast<int>(state.range(0)), MaxSlots - 1 - 100));
    Programm& P = p.P();
    HundertMarkieren(P);
    const int steine = P.AnzSteine, hist = P.AnzHist;
    const Punkt ref = P.Bauwerk[static_cast<size_t>(steine)].Stein.Ecken[0];
    P.RefPkt = ref;
    P.RefPktGesetzt = true;
    QWidget* bau = p.Bau();
    const QPoint ziel = Vorne(P);
    Messen(
        state, p,
        [&] {
            QTest::mousePress(bau, Qt::MiddleButton, {}, ziel);
            QTest::mouseRelease(bau, Qt::MiddleButton, {}, ziel);
        },
        [&] {
            // The copies go, the sources are marked again.
            if (P.AnzSteine != steine + 100) state.SkipWithError("no copy of the group");
            for (int i = steine + 1; i <= P.AnzSteine; ++i) VerbautMinus(P, P.Bauwerk[static_cast<size_t>(i)].Stein);
            P.AnzSteine = steine;
            P.Bauwerk.resize(static_cast<size_t>(steine) + 1);
            P.AnzHist = hist;
            P.RefPkt = ref;
            HundertMarkieren(P);
        });
    for (int i = steine - 99; i <= steine; ++i) P.Bauwerk[static_cast<size_t>(i)].Zustand = Normal;
    P.RefPktGesetzt = false;
    p.fenster->Aufrufen(BauNeuAufbauen);
}

// The user in front of the next message box and file dialog: "Ja" to
// discarding the building, then the file typed in and accepted. Gives the
// moment the dialog was accepted.
void Antworten(const std::string& datei, Uhr::time_point* angenommen) {
    auto* timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, datei, angenommen] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            box->done(QMessageBox::Yes);
            return;
        }
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            timer->stop();
            timer->deleteLater();
            d->selectFile(QString::fromStdString(datei));
            *angenommen = Uhr::now();
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        }
    });
    timer->start();
}

void BM_Oeffnen(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    Faeden(p, state.range(1) == 1);
    QAction* oeffnen = p.fenster->Menuepunkt("&Datei", "Öffnen");
    if (!oeffnen) {
        state.SkipWithError("no menu item");
        return;
    }
    double nachDialog = 0;
    Uhr::time_point angenommen;
    Messen(
        state, p,
        [&] {
            Antworten(p.datei, &angenommen);
            oeffnen->trigger();
            Warten();
            nachDialog += Seit(angenommen);
        },
        [] {});
    state.counters["NachDialogMs"] = nachDialog / static_cast<double>(state.iterations());
    Faeden(p, false);
}

// "Bearbeiten" / "Standfestigkeit …" on the building of the size: the
// contact search, the statics of its stacks (many stones of the grid do
// not rest on the one below, so they fall) and the marks drawn, until the
// user can close the message.
void BM_Standfestigkeit(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    QAction* punkt = p.fenster->Menuepunkt("Bearbeiten", "Standfestigkeit …");
    if (!punkt) {
        state.SkipWithError("no menu item");
        return;
    }
    QString meldung;
    Messen(
        state, p,
        [&] {
            auto* timer = new QTimer;
            timer->setInterval(1);
            QObject::connect(timer, &QTimer::timeout, timer, [timer, &meldung] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    meldung = box->text();
                    timer->stop();
                    timer->deleteLater();
                    box->done(QMessageBox::Ok);
                }
            });
            timer->start();
            punkt->trigger();
            Warten();
        },
        [&] {
            for (int i = 1; i <= p.P().AnzSteine; ++i) p.P().Bauwerk[static_cast<size_t>(i)].Zustand = Normal;
        });
    state.counters["Fallend"] = meldung.section(' ', 0, 0).toDouble();
    p.fenster->Aufrufen(BauNeuAufbauen);
}

// The command line's picture of the same file, in a process of its own.
void BM_KommandozeileBild(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    const std::string bild = QDir(p.ordner.path()).filePath(QStringLiteral("Gross.png")).toStdString();
    const std::string befehl = std::string("QT_QPA_PLATFORM=offscreen '") + Q3D_PROGRAMM + "' --image '" + bild + "' '" + p.datei + "'";
    for (auto _ : state)
        if (std::system(befehl.c_str()) != 0) state.SkipWithError("the command line failed");
    state.counters["Steine"] = p.steine;
}

// The photo through the command line, in a process of its own as a user
// runs it: the example building (range 0 = 0) or a generated one of that
// many stones, at the view's size, in the quality range 1 (0 entwurf, 1
// normal, 2 hoch).
void BM_FotoKommandozeile(benchmark::State& state) {
    const int steine = static_cast<int>(state.range(0));
    static const char* const guete[] = {"entwurf", "normal", "hoch"};
    std::string datei = Q3D_QUELLEN "/docs/Gartenhaus.q3d";
    QTemporaryDir ordner;
    if (steine > 0) datei = PlatzFuer(steine).datei;
    const std::string foto = QDir(ordner.path()).filePath(QStringLiteral("Foto.png")).toStdString();
    const std::string befehl = std::string("'") + Q3D_PROGRAMM + "' --render '" + foto + "' --quality " +
                               guete[state.range(1)] + " '" + datei + "'";
    for (auto _ : state)
        if (std::system(befehl.c_str()) != 0) state.SkipWithError("the command line failed");
    state.counters["Steine"] = steine;
}

// "Foto rendern …" of the example building in the real window, from the
// menu until the photo's window shows.
void BM_FotoFenster(benchmark::State& state) {
    aktuell.reset();
    Hauptfenster fenster;
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) std::abort();
    const QString start = QDir::currentPath();
    fenster.DateiOeffnen(QStringLiteral(Q3D_QUELLEN "/docs/Gartenhaus.q3d"));
    QAction* punkt = fenster.Menuepunkt("&Datei", "Foto rendern …");
    for (auto _ : state) {
        punkt->trigger();
        while (fenster.Kern().Foto.Laeuft()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        if (!fenster.Foto() || !fenster.Foto()->isVisible()) state.SkipWithError("no photo");
        Warten();
    }
    QDir::setCurrent(start);
}

// Placing one stone by a short left click on the front-most face: the
// first one after opening the file (range 1 = 1; the opening untimed) or a
// later one, each onto the stone placed before.
// Later placements need room for one more stone each: the largest building
// of that benchmark is 20 stones short of 9998.
void BM_Setzen(benchmark::State& state) {
    const bool erste = state.range(1) == 1;
    const int n = static_cast<int>(state.range(0));
    Platz& p = PlatzFuer(erste ? n : std::min(n, MaxSlots - 1 - 21));
    Programm& P = p.P();
    QWidget* bau = p.Bau();
    p.fenster->DateiOeffnen(QString::fromStdString(p.datei));
    p.fenster->Aufrufen([](Programm& P) { BSteineClick(P, "1"); });
    Warten();
    int gesetzt = 0;
    Messen(
        state, p,
        [&] {
            const int vorher = P.AnzSteine;
            const QPoint ziel = Vorne(P);
            QTest::mousePress(bau, Qt::LeftButton, {}, ziel);
            QTest::mouseRelease(bau, Qt::LeftButton, {}, ziel);
            gesetzt += P.AnzSteine == vorher + 1;
        },
        [&] {
            if (erste) {
                p.fenster->DateiOeffnen(QString::fromStdString(p.datei));
                p.fenster->Aufrufen([](Programm& P) { BSteineClick(P, "1"); });
                Warten();
            }
        });
    state.counters["Gesetzt"] = benchmark::Counter(gesetzt, benchmark::Counter::kAvgIterations);
    // The building as the file has it, for the benchmarks after this one.
    p.fenster->DateiOeffnen(QString::fromStdString(p.datei));
    Warten();
}

// Painting the faces of the layer plan alone on its Qt canvas, in the
// plan's drawing order.
double PlanZeichnen(Platz& p) {
    Programm& P = p.P();
    Leinwand& c = *P.io.lageplan;
    const auto t = Uhr::now();
    for (int f : P.Lagen.LpFolge) {
        const LpFl& fl = P.Lagen.LpFlaechen[static_cast<size_t>(f)];
        FlaecheZeichnen(c, fl.Punkte, fl.Kanten, FarbeBerechnen(fl.Farbe, 1, 0));
    }
    p.Leinwand("Lageplan").Bild();
    return Seit(t);
}

// The plan of one layer of n stones at one height, shown by "zurück zur Lage".
void BM_Lageplan(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)), true);
    Programm& P = p.P();
    QAction* zeigen = p.fenster->Menuepunkt("Lagen", "zurück zur Lage");
    if (!zeigen) {
        state.SkipWithError("no menu item");
        return;
    }
    double mal = 0, zeichnen = 0;
    for (auto _ : state) {
        const auto t = Uhr::now();
        zeigen->trigger();
        Warten();
        mal += Seit(t);
        state.PauseTiming();
        zeichnen += PlanZeichnen(p);
        state.ResumeTiming();
    }
    state.counters["Steine"] = static_cast<double>(P.Lagen.LpSteine.size());
    state.counters["Flaechen"] = static_cast<double>(P.Lagen.LpFlaechen.size());
    state.counters["JeZeichnen"] = mal / zeichnen;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["SpitzeMB"] = MB(r.ru_maxrss);
    p.fenster->Aufrufen(SchliessLpClick);
}

// The building view drawn whole on the window's own canvas at the pixel
// ratio of a doubled screen and of a plain one, in turn; JeEinfach: the
// time at ratio 2 against the time at ratio 1 of the same run.
void BM_ZeichnenFein(benchmark::State& state) {
    Platz& p = PlatzFuer(static_cast<int>(state.range(0)));
    app::QtLeinwand& bau = p.Leinwand("Bau");
    double fein = 0, einfach = 0;
    for (auto _ : state) {
        bau.Pixelfaktor(2);
        fein += Zeichnen(p);
        bau.Pixelfaktor(1);
        einfach += Zeichnen(p);
    }
    state.counters["Flaechen"] = p.P().Sicht.SzBau.AnzFl;
    state.counters["JeEinfach"] = fein / einfach;
}

void Groessen(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 5000, 9998}) b->Args({n, 0});
}

void GroessenUndEinFaden(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 5000, 9998})
        for (int f : {0, 1}) b->Args({n, f});
}

}  // namespace

BENCHMARK(BM_Drehen)->Apply(GroessenUndEinFaden)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rad)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TasteC)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Zuruecknehmen)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GruppeLoeschen)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GruppeKopieren)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Oeffnen)->Apply(GroessenUndEinFaden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Standfestigkeit)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_KommandozeileBild)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Setzen)->Args({1000, 1})->Args({5000, 1})->Args({9998, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Setzen)->Args({1000, 0})->Args({5000, 0})->Args({9998, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ZeichnenFein)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FotoKommandozeile)->Args({0, 0})->Args({0, 1})->Args({0, 2})->Args({9999, 0})->Args({9999, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FotoFenster)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Lageplan)->Arg(2000)->Arg(9999)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    app::AnwendungEinrichten(anwendung);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    aktuell.reset();
    return 0;
}
