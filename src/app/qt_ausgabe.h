// The Qt side of the picture and document outputs: PNG, JPEG and WebP
// through QImageWriter, the
// building instructions through QPdfWriter and QPainter. Both render into
// memory and hand the bytes to the program's one safe write
// (platform/sicheres_schreiben.h), so a failed write leaves the file that
// stood there and says why.
#pragma once

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>
#include <deque>
#include <memory>

#include "platform/ausgabe.h"
#include "platform/sicheres_schreiben.h"

namespace q3d::app {

class QtBildausgabe final : public Bildausgabe {
public:
    bool Speichern(const Rasterbild& bild, const std::string& pfad, Bildformat format) override;
    bool Kann(Bildformat format) const override;
    std::string Fehlertext() const override { return fehler_; }

private:
    std::string fehler_;
};

class QtDokument final : public Dokument {
public:
    QtDokument();
    ~QtDokument() override;
    // printer: the print dialog's parent window, for DruckBeginnen.
    explicit QtDokument(QWidget* fenster);
    bool Beginnen(const std::string& pfad, const std::string& titel, Seitenformat format) override;
    bool DruckBeginnen(const std::string& titel, Seitenformat format) override;
    void NeueSeite() override;
    void Bild(const Rasterbild& bild, double x, double y, double breite, double hoehe) override;
    void Text(double x, double y, const std::string& text, const Schriftart& s, Ausrichtung a) override;
    double TextBreite(const std::string& text, const Schriftart& s) override;
    void Rechteck(double x, double y, double breite, double hoehe, std::optional<Farbwert> fuellung,
                  std::optional<Farbwert> rand, double staerke) override;
    void Linie(double x1, double y1, double x2, double y2, Farbwert farbe, double staerke) override;
    void Vieleck(const std::vector<Seitenpunkt>& punkte, Farbwert fuellung, std::optional<double> rand) override;
    void Zuschnitt(double x, double y, double breite, double hoehe) override;
    void ZuschnittAufheben() override;
    bool Beenden() override;
    void Verwerfen() override;
    std::string Fehlertext() const override { return fehler_; }

private:
    QFont Schrift(const Schriftart& s) const;
    double Punkte(double mm) const;  // device units of the writer
    QPagedPaintDevice* Geraet() const;
    bool Malen(QPagedPaintDevice* geraet, Seitenformat format);

    std::string pfad_;
    std::string fehler_;
    SichereDatei datei_;  // created at Beginnen, so that a target refused is known before the pages are drawn
    QBuffer puffer_;
    std::unique_ptr<QPdfWriter> schreiber_;
    std::unique_ptr<QPrinter> drucker_;  // while the instructions go to a printer
    QWidget* fenster_ = nullptr;
    double einheit_ = 1;  // device units per millimetre
    QPainter maler_;
    // The pictures drawn last, newest first: the same picture again (a
    // piece of the building's picture on the pages of several steps) is the
    // same image, which the PDF writer then stores once.
    struct Gezeigt {
        Rasterbild bild;
        QImage qbild;
    };
    std::deque<Gezeigt> gezeigt_;
};

}  // namespace q3d::app
