// The shared text file on the local file system: Windows-1252 text with
// CR LF line ends, relative names taken in the working directory.
#pragma once

#include <string>

#include "platform/ports.h"
#include "platform/sicheres_schreiben.h"

namespace q3d {

class AnsiTextdatei : public Textdatei {
public:
    AnsiTextdatei() = default;
    AnsiTextdatei(const AnsiTextdatei&) = delete;
    AnsiTextdatei& operator=(const AnsiTextdatei&) = delete;
    ~AnsiTextdatei() override;

    bool Erzeugen(const std::string& name) override;
    bool Schreiben(const std::string& text, int breite = 0) override;
    bool ZeileBeenden() override;

    bool Oeffnen(const std::string& name) override;
    bool FeldLesen(int anzahl, std::string& feld) override;
    bool ZahlLesen(double& zahl) override;
    bool GanzzahlLesen(std::int32_t& zahl) override;
    bool ZeileUeberspringen() override;
    bool Dateiende() const override;
    int Zeile() const override;

    bool Schliessen() override;
    std::string Fehlertext() const override { return fehler_; }

    // Ends the current operation as failed for a reason found outside the
    // file (a file being written is then discarded by Schliessen).
    void Abbrechen(const std::string& grund) { Fehlschlag(grund); }

private:
    enum class Art { Zu, Schreiben, Lesen };
    bool Fehlschlag(const std::string& text);
    bool Bereit(Art art);
    void Verwerfen();
    bool Token(std::string& token);

    Art art_ = Art::Zu;
    bool gestoert_ = false;
    std::string fehler_;
    std::string ziel_;
    SichereDatei aus_;  // a file being written goes the program's one safe way
    std::string inhalt_;  // the whole file being read, as bytes
    size_t pos_ = 0;
    bool utf8_ = false;   // the file began with a UTF-8 byte-order mark
};

}  // namespace q3d
