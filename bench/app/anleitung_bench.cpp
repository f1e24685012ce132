// The building instructions of buildings of 1000, 2500, 5000 and 9999
// stones in 60 layers: the command line's --instructions against its
// --image of the same file (JeBild), and "Bauanleitung als PDF …" in the
// real main window (dialog, file chooser, page progress) against the
// command line (JeKommandozeile). The figure per stone shows the growth:
// linear time keeps it flat.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "app/hauptfenster_qt.h"
#include "files/bauwerk_datei.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "view/sicht.h"

using namespace q3d;
using Uhr = std::chrono::steady_clock;

namespace {

double Sekunden(Uhr::time_point t) { return std::chrono::duration<double>(Uhr::now() - t).count(); }

// n stones in 60 layers of a square grid: cubes, bricks and beams in the
// three colours, every layer on the one below.
struct Datei {
    QTemporaryDir ordner;
    std::string pfad;
};

const Datei& DateiFuer(int n) {
    static std::map<int, std::unique_ptr<Datei>> dateien;
    auto& d = dateien[n];
    if (d) return *d;
    d = std::make_unique<Datei>();
    d->pfad = QDir(d->ordner.path()).filePath(QStringLiteral("Bau.q3d")).toStdString();
    app::Hauptfenster f;
    Programm& P = f.Kern();
    const int jeLage = (n + 59) / 60, k = static_cast<int>(std::ceil(std::sqrt(jeLage)));
    const char* typen[] = {"1", "3", "1", "4", "1", "5"};
    for (int i = 0; i < n; ++i) {
        const int l = i / jeLage, r = (i % jeLage) / k, c = (i % jeLage) % k;
        Stn s = SteinErzeugen(KatalogIndex(typen[i % 6]), static_cast<std::uint8_t>(i % 3));
        const Grenzen6 g = GrenzenBerechnen(s.Ecken);
        TrafoListe(s.Ecken, Verschiebung({c * 105.0 - g.xMin, l * 25.0 - g.yMin, r * 30.0 - g.zMin}), s.Ecken);
        SteinAnfuegen(P, s);
        SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
        neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
        VerbautPlus(P, neu.Stein);
    }
    BauNeuAufbauen(P);
    BauwerkSpeichernUnter(P, d->pfad);
    return *d;
}

double Kommandozeile(const std::string& ausgabe, const std::string& ziel, const std::string& datei) {
    const std::string befehl = std::string("QT_QPA_PLATFORM=offscreen '") + Q3D_PROGRAMM + "' " + ausgabe + " '" + ziel +
                               "' '" + datei + "'";
    const auto t = Uhr::now();
    if (std::system(befehl.c_str()) != 0) return -1;
    return Sekunden(t);
}

void BM_AnleitungKommandozeile(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Datei& d = DateiFuer(n);
    const QDir o(d.ordner.path());
    double anleitung = 0, bild = 0;
    for (auto _ : state) {
        const double a = Kommandozeile("--instructions", o.filePath("a.pdf").toStdString(), d.pfad);
        state.PauseTiming();
        const double b = Kommandozeile("--image", o.filePath("a.png").toStdString(), d.pfad);
        state.ResumeTiming();
        if (a < 0 || b < 0) state.SkipWithError("the command line failed");
        anleitung += a, bild += b;
    }
    state.counters["Steine"] = n;
    state.counters["JeBild"] = anleitung / bild;
    state.counters["MsJeStein"] = 1000 * anleitung / static_cast<double>(state.iterations()) / n;
}

// The window: the file is open; timed is the menu item up to the file
// written, the dialog and the file chooser answered at once.
void BM_AnleitungFenster(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Datei& d = DateiFuer(n);
    const QDir o(d.ordner.path());
    app::Hauptfenster f;
    f.show();
    f.DateiOeffnen(QString::fromStdString(d.pfad));
    double fenster = 0, kommandozeile = 0;
    for (auto _ : state) {
        const QString pdf = o.filePath(QStringLiteral("f.pdf"));
        QFile::remove(pdf);
        auto* antworten = new QTimer;
        antworten->setInterval(1);
        QObject::connect(antworten, &QTimer::timeout, antworten, [antworten, pdf] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            if (auto* datei = qobject_cast<QFileDialog*>(dialog)) {
                datei->selectFile(pdf);
                QMetaObject::invokeMethod(datei, "accept", Qt::QueuedConnection);
                antworten->stop();
                antworten->deleteLater();
            } else if (auto* weiter = dialog->findChild<QPushButton*>(QStringLiteral("Weiter"))) {
                weiter->click();
            }
        });
        antworten->start();
        const auto t = Uhr::now();
        f.Menuepunkt("&Datei", "Bauanleitung als PDF …")->trigger();
        const double s = Sekunden(t);
        state.PauseTiming();
        if (!QFile::exists(pdf)) state.SkipWithError("no file written");
        kommandozeile += Kommandozeile("--instructions", o.filePath("k.pdf").toStdString(), d.pfad);
        state.ResumeTiming();
        fenster += s;
    }
    state.counters["Steine"] = n;
    state.counters["JeKommandozeile"] = fenster / kommandozeile;
}

void Groessen(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 2500, 5000, 9999}) b->Arg(n);
}

}  // namespace

BENCHMARK(BM_AnleitungKommandozeile)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AnleitungFenster)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
