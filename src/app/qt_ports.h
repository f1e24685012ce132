// The Qt implementations of the platform ports, apart from the canvas
// (qt_leinwand.h) and the dialogs of the core (the main window shows them).
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/ports.h"

class QPrinter;
class QProgressBar;
class QWidget;

namespace q3d {
struct Programm;
}

namespace q3d::app {

class QtMeldungen final : public Meldungen {
public:
    explicit QtMeldungen(QWidget* fenster) : fenster_(fenster) {}
    void Meldung(const std::string& text) override;
    bool Frage(const std::string& text) override;
    void Fehler(const std::string& text) override;

private:
    QWidget* fenster_;
};

// "*.q3d|*.q3d|*.*|*.*" (description and pattern, pair after pair) as the
// name filters of a Qt file dialog: "*.q3d (*.q3d)", "*.* (*.*)".
QStringList QtFilter(const std::string& filter);

class QtDateiwahl final : public Dateiwahl {
public:
    explicit QtDateiwahl(QWidget* fenster) : fenster_(fenster) {}
    std::optional<std::string> Oeffnen(const Dateifilter& f) override;
    std::optional<std::string> Speichern(const Dateifilter& f) override;

private:
    std::optional<std::string> Waehlen(const Dateifilter& f, bool speichern);
    QWidget* fenster_;
};

class QtDrucker final : public Drucker {
public:
    explicit QtDrucker(QWidget* fenster);
    ~QtDrucker() override;
    bool Dialog() override;
    void Dateivorschlag(const std::string& pfad) override;
    int SeitenBreite() const override;
    int SeitenHoehe() const override;
    bool SeiteDrucken(const Rasterbild& bild, int x1, int y1, int x2, int y2) override;
    // The printer itself, made on first use: asking the print system for its
    // printers takes time that start-up should not pay.
    QPrinter& Geraet() const;

private:
    QWidget* fenster_;
    mutable std::unique_ptr<QPrinter> drucker_;
    QString vorschlag_;
    QString vorgeschlagen_;  // the file name last proposed
};

// Rows of core colours as a QImage.
QImage QtBild(const Rasterbild& bild);

class QtZeitgeber final : public Zeitgeber {
public:
    explicit QtZeitgeber(std::function<void()> tick);
    void Ein(bool an) override;
    bool IstEin() const override;

private:
    QTimer timer_;
};

// Hourglass cursor and the progress bar ProgressBar1 of the main window.
// While the hourglass is on, a computation runs inside one event and steps
// the bar once or twice per face: the port then only counts, and shows the
// bar at most every ProgressBarTakt milliseconds, painting the bar alone
// (no event of the program runs in between) and only when what it shows
// changes. Outside a computation every change goes to the bar at once.
class QtFortschritt final : public Fortschritt {
public:
    static constexpr int Takt = 50;  // milliseconds between two paintings

    void Verbinden(Programm* P, std::function<QProgressBar*()> balken);
    ~QtFortschritt() override;
    void Sanduhr(bool an) override;
    void Maximum(int m) override;
    void Position(int p) override;
    void Schrittweite(int s) override;
    void Schritt() override;
    void Sichtbar(bool s) override;
    // The Escape key, pressed while the hourglass shows: the window's
    // events are let through now and then with every other input held
    // back, so that nothing else runs inside the computation.
    bool Abbruch() override;
    // "Seite N von M" in a small window over the main window, with its
    // cancel button; the window's events are handled at every page.
    bool Seiten(int seite, int seiten) override;

private:
    QProgressBar* Balken() const;
    std::unique_ptr<QProgressDialog> seitenDialog_;
    // Brings the bar in line with the counted state; `malen`: paint it now
    // if it shows something else than before.
    void Zeigen(bool malen);
    void Weiter();  // after a change of the counted state
    Programm* P_ = nullptr;
    std::function<QProgressBar*()> balken_;
    bool sanduhr_ = false;
    int schrittweite_ = 1;
    int maximum_ = 100;
    int wert_ = 0;
    bool sichtbar_ = false;
    bool gemalt_ = false;      // painted since it was last shown
    int ungezaehlt_ = 0;       // changes since the clock was last read
    QElapsedTimer seit_;       // since the bar was last brought in line
    bool abbruch_ = false;     // Escape pressed since the hourglass came
    QElapsedTimer gefragt_;    // since the events were last let through
};

// The clipboard formats under which a Windows metafile or enhanced metafile
// picture may arrive, in the order they are asked for.
QStringList MetafileFormate();

class QtZwischenablage final : public Zwischenablage {
public:
    std::optional<std::vector<std::uint8_t>> Metafile() override;
};

}  // namespace q3d::app
