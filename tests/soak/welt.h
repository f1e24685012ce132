// One run of the program as the soak test drives it: the program with its
// ports, all of which forget what they were asked, so that a long run does
// not grow in the doubles.
#pragma once

#include <memory>

#include "fenster/hauptfenster.h"
#include "programm/programm.h"
#include "soak_ports.h"

namespace q3d::soak {

// A canvas that draws nothing and keeps nothing but its size and state.
class StilleLeinwand : public Leinwand {
public:
    StilleLeinwand(int b, int h) : breite_(b), hoehe_(h) {}
    long aufrufe = 0;
    void Groesse(int b, int h) override {
        breite_ = b;
        hoehe_ = h;
    }
    int Breite() const override { return breite_; }
    int Hoehe() const override { return hoehe_; }
    void PinselFarbe(Farbwert c) override { pinsel_ = c; }
    Farbwert AktPinselFarbe() const override { return pinsel_; }
    void StiftSolide(bool) override { ++aufrufe; }
    void Schrift(int g, bool) override { groesse_ = g; }
    void Schriftfarbe(Farbwert) override {}
    void Rechteck(int, int, int, int) override { ++aufrufe; }
    void Polygon(const std::vector<Bildpunkt>&) override { ++aufrufe; }
    void Ellipse(int, int, int, int) override { ++aufrufe; }
    void BewegeZu(int, int) override { ++aufrufe; }
    void LinieZu(int, int) override { ++aufrufe; }
    void TextAus(int, int, const std::string&) override { ++aufrufe; }
    int TextBreite(const std::string& t) override { return static_cast<int>(t.size()) * groesse_ * 7 / 10; }
    int TextHoehe(const std::string&) override { return groesse_ * 16 / 10; }
    Rasterbild Abbild() const override { return {breite_, hoehe_, {}}; }

private:
    int breite_, hoehe_;
    Farbwert pinsel_ = Weiss;
    int groesse_ = 8;
};

class StillerDrucker : public Drucker {
public:
    explicit StillerDrucker(Zufall& z) : z_(z) {}
    int seiten = 0;
    bool Dialog() override { return Chance(z_, 0.5); }
    int SeitenBreite() const override { return 4800; }
    int SeitenHoehe() const override { return 6600; }
    bool SeiteDrucken(const Rasterbild&, int, int, int, int) override {
        ++seiten;
        return true;
    }

private:
    Zufall& z_;
};

class SoakZeitgeber : public Zeitgeber {
public:
    bool an = false;
    void Ein(bool a) override { an = a; }
    bool IstEin() const override { return an; }
};

// Now and then a picture on the clipboard: bytes at random, half of them
// after the first bytes an enhanced metafile begins with.
class SoakZwischenablage : public Zwischenablage {
public:
    explicit SoakZwischenablage(Zufall& z) : z_(z) {}
    std::optional<std::vector<std::uint8_t>> Metafile() override {
        if (Chance(z_, 0.5)) return std::nullopt;
        std::vector<std::uint8_t> b;
        if (Chance(z_, 0.5)) b = {1, 0, 0, 0, 108, 0, 0, 0};
        const int n = Wuerfel(z_, 300);
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(z_()));
        return b;
    }

private:
    Zufall& z_;
};

struct Welt {
    explicit Welt(Zufall& z)
        : meldungen(z), dateiwahl(z), drucker(z), zwischenablage(z), formulare(z, Pz) {
        Ports ports;
        ports.meldungen = &meldungen;
        ports.dateiwahl = &dateiwahl;
        ports.drucker = &drucker;
        ports.zeitgeber = &zeitgeber;
        ports.fortschritt = &fortschritt;
        ports.zwischenablage = &zwischenablage;
        ports.formulare = &formulare;
        ports.textdatei = &textdatei;
        ports.bau = &bau;
        ports.model = &model;
        ports.lageplan = &lageplan;
        P = NeuesProgramm(ports);
        Pz = P.get();
        FormActivate(*P);
    }
    Welt(const Welt&) = delete;
    Welt& operator=(const Welt&) = delete;

    ZufallsMeldungen meldungen;
    ZufallsDateiwahl dateiwahl;
    StillerDrucker drucker;
    SoakZeitgeber zeitgeber;
    OhneFortschritt fortschritt;
    SoakZwischenablage zwischenablage;
    Dialogbenutzer formulare;
    ProtokollDatei textdatei;
    StilleLeinwand bau{1105, 817};
    StilleLeinwand model{326, 309};
    StilleLeinwand lageplan{441, 209};
    Programm* Pz = nullptr;
    std::unique_ptr<Programm> P;
};

}  // namespace q3d::soak
