// The ports of the soak run: a user who answers questions, picks files and
// fills in the two dialogs at random (but reproducibly from the seed), and a
// text file that tells the run which files were written and read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ansi_textdatei.h"
#include "platform/ports.h"
#include "programm/programm.h"

namespace q3d::soak {

using Zufall = std::mt19937_64;

// A number in [0, n).
inline int Wuerfel(Zufall& z, int n) { return n <= 1 ? 0 : static_cast<int>(z() % static_cast<std::uint64_t>(n)); }
inline bool Chance(Zufall& z, double p) { return std::uniform_real_distribution<double>(0, 1)(z) < p; }

// Answers every question by chance; the odds depend on the question, so
// that discarding the building stays rare.
class ZufallsMeldungen : public Meldungen {
public:
    explicit ZufallsMeldungen(Zufall& z) : z_(z) {}
    std::vector<std::string> gezeigt;  // messages and errors of the current step
    std::vector<std::string> fehler;   // errors of the current step
    std::vector<std::string> gefragt;  // questions of the current step
    double jaVerwerfen = 0.3;          // odds of Yes to discarding the building

    void Meldung(const std::string& t) override { gezeigt.push_back(t); }
    void Fehler(const std::string& t) override {
        gezeigt.push_back(t);
        fehler.push_back(t);
    }
    bool Frage(const std::string& t) override;
    void Leeren() {
        gezeigt.clear();
        fehler.clear();
        gefragt.clear();
    }

private:
    Zufall& z_;
};

// Picks one of a few names in the working directory, or cancels. Opening a
// construction file picks files the program wrote itself, and now and then
// a damaged copy of one, which must fail and change nothing.
class ZufallsDateiwahl : public Dateiwahl {
public:
    explicit ZufallsDateiwahl(Zufall& z) : z_(z) {}
    std::optional<std::string> Oeffnen(const Dateifilter& f) override;
    std::optional<std::string> Speichern(const Dateifilter& f) override;

private:
    Zufall& z_;
};

// The user of the rotation and the distance dialog: clicks a few preset
// buttons, types a value or two, then carries out or closes.
class Dialogbenutzer : public Formulare {
public:
    Dialogbenutzer(Zufall& z, Programm*& P) : z_(z), P_(P) {}
    void ModalZeigen(const std::string& name) override;

private:
    void Bedienen(Formular& f);
    Zufall& z_;
    Programm*& P_;
};

// The real file, with a record of the files written and opened.
class ProtokollDatei : public Textdatei {
public:
    std::vector<std::string> geschrieben;  // closed without failure after Erzeugen
    std::vector<std::string> geoeffnet;    // opened for reading

    bool Erzeugen(const std::string& n) override {
        ziel_ = n;
        fehlgeschlagen_ = false;
        return Merke(echt_.Erzeugen(n));
    }
    bool Schreiben(const std::string& t, int b = 0) override { return Merke(echt_.Schreiben(t, b)); }
    bool ZeileBeenden() override { return Merke(echt_.ZeileBeenden()); }
    bool Oeffnen(const std::string& n) override {
        ziel_.clear();
        const bool ok = echt_.Oeffnen(n);
        if (ok) geoeffnet.push_back(n);
        return ok;
    }
    bool FeldLesen(int a, std::string& f) override { return echt_.FeldLesen(a, f); }
    bool ZahlLesen(double& z) override { return echt_.ZahlLesen(z); }
    bool GanzzahlLesen(std::int32_t& z) override { return echt_.GanzzahlLesen(z); }
    bool ZeileUeberspringen() override { return echt_.ZeileUeberspringen(); }
    bool Dateiende() const override { return echt_.Dateiende(); }
    int Zeile() const override { return echt_.Zeile(); }
    bool Schliessen() override {
        const bool ok = echt_.Schliessen();
        if (ok && !ziel_.empty() && !fehlgeschlagen_) geschrieben.push_back(ziel_);
        ziel_.clear();
        return ok;
    }
    std::string Fehlertext() const override { return echt_.Fehlertext(); }
    void Leeren() {
        geschrieben.clear();
        geoeffnet.clear();
    }

private:
    bool Merke(bool ok) {
        if (!ok) fehlgeschlagen_ = true;
        return ok;
    }
    AnsiTextdatei echt_;
    std::string ziel_;
    bool fehlgeschlagen_ = false;
};

// The names the file dialogs offer.
inline const std::vector<std::string> BauwerkNamen = {"Haus.q3d", "Turm.q3d", "Burg.alt.q3d"};
inline const std::vector<std::string> GruppenNamen = {"Baugruppe.b3d", "Erker.b3d"};
// A damaged copy of one of them, which the open dialog offers now and then.
inline constexpr const char* KaputtName = "Kaputt.q3d";
// Where the building just opened is written to be read once more.
inline constexpr const char* RundlaufName = "Rundlauf.q3d";

}  // namespace q3d::soak
