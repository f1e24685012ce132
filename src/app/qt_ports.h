// The Qt implementations of the platform ports, apart from the canvas
// (qt_leinwand.h) and the dialogs of the core (the main window shows them).
#pragma once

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
    int SeitenBreite() const override;
    int SeitenHoehe() const override;
    bool SeiteDrucken(const Rasterbild& bild, int x1, int y1, int x2, int y2) override;
    // The printer itself, made on first use: asking the print system for its
    // printers takes time that start-up should not pay.
    QPrinter& Geraet() const;

private:
    QWidget* fenster_;
    mutable std::unique_ptr<QPrinter> drucker_;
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

// Hourglass cursor and the progress bar ProgressBar1 of the main window. The
// bar is updated and painted at once, because the long computations it shows
// run inside one event.
class QtFortschritt final : public Fortschritt {
public:
    void Verbinden(Programm* P, std::function<QProgressBar*()> balken);
    ~QtFortschritt() override;
    void Sanduhr(bool an) override;
    void Maximum(int m) override;
    void Position(int p) override;
    void Schrittweite(int s) override;
    void Schritt() override;
    void Sichtbar(bool s) override;

private:
    QProgressBar* Balken() const;
    Programm* P_ = nullptr;
    std::function<QProgressBar*()> balken_;
    bool sanduhr_ = false;
    int schrittweite_ = 1;
};

// The clipboard formats under which a Windows metafile or enhanced metafile
// picture may arrive, in the order they are asked for.
QStringList MetafileFormate();

class QtZwischenablage final : public Zwischenablage {
public:
    std::optional<std::vector<std::uint8_t>> Metafile() override;
};

}  // namespace q3d::app
