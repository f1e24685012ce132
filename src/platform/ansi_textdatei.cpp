#include "platform/ansi_textdatei.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/lesedatei.h"
#include "platform/zeichensatz.h"

namespace q3d {

namespace {

std::string Grund(int nummer, const char* sonst) { return DateiFehlerGrund(nummer, "Datei nicht gefunden", sonst); }


bool Trenner(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Zeilenende(char c) { return c == '\r' || c == '\n'; }

}  // namespace

AnsiTextdatei::~AnsiTextdatei() { Verwerfen(); }

bool AnsiTextdatei::Fehlschlag(const std::string& text) {
    if (!gestoert_) fehler_ = text;
    gestoert_ = true;
    return false;
}

bool AnsiTextdatei::Bereit(Art art) {
    if (gestoert_) return false;
    if (art_ != art) return Fehlschlag(art == Art::Lesen ? "Datei nicht zum Lesen geöffnet"
                                                         : "Datei nicht zum Schreiben geöffnet");
    return true;
}

void AnsiTextdatei::Verwerfen() {
    if (art_ == Art::Schreiben) aus_.Verwerfen();
    art_ = Art::Zu;
    inhalt_.clear();
    pos_ = 0;
}

bool AnsiTextdatei::Erzeugen(const std::string& name) {
    Verwerfen();
    gestoert_ = false;
    fehler_.clear();
    ziel_ = name;
    if (!aus_.Beginnen(name)) return Fehlschlag(aus_.Fehlertext());
    art_ = Art::Schreiben;
    return true;
}

bool AnsiTextdatei::Schreiben(const std::string& text, int breite) {
    if (!Bereit(Art::Schreiben)) return false;
    const std::string bytes = Utf8NachAnsi(text);
    if (static_cast<int>(bytes.size()) < breite &&
        !aus_.Schreiben(std::string(static_cast<size_t>(breite) - bytes.size(), ' ')))
        return Fehlschlag(aus_.Fehlertext());
    if (!aus_.Schreiben(bytes)) return Fehlschlag(aus_.Fehlertext());
    return true;
}

bool AnsiTextdatei::ZeileBeenden() { return Schreiben("\r\n"); }

bool AnsiTextdatei::Oeffnen(const std::string& name) {
    Verwerfen();
    gestoert_ = false;
    fehler_.clear();
    ziel_ = name;
    utf8_ = false;
    std::string grund;
    if (!DateiEinlesen(name, inhalt_, grund)) {
        inhalt_.clear();
        return Fehlschlag(grund);
    }
    pos_ = 0;
    // Editors that save as UTF-8 may put a byte-order mark first; the file
    // is then UTF-8 throughout.
    if (inhalt_.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        utf8_ = true;
        pos_ = 3;
    }
    art_ = Art::Lesen;
    return true;
}

bool AnsiTextdatei::FeldLesen(int anzahl, std::string& feld) {
    if (!Bereit(Art::Lesen)) return false;
    const size_t anfang = pos_;
    while (pos_ < inhalt_.size() && !Zeilenende(inhalt_[pos_]) &&
           (anzahl < 0 || pos_ - anfang < static_cast<size_t>(anzahl)))
        ++pos_;
    const std::string roh = inhalt_.substr(anfang, pos_ - anfang);
    // A UTF-8 file keeps only what a saved file can hold again, so that
    // reading, saving and reading once more gives the same text.
    feld = AnsiNachUtf8(utf8_ ? Utf8NachAnsi(roh) : roh);
    return true;
}

bool AnsiTextdatei::Token(std::string& token) {
    if (!Bereit(Art::Lesen)) return false;
    while (pos_ < inhalt_.size() && Trenner(inhalt_[pos_])) ++pos_;
    if (pos_ >= inhalt_.size()) return Fehlschlag("Lesen über das Dateiende hinaus");
    const size_t anfang = pos_;
    while (pos_ < inhalt_.size() && !Trenner(inhalt_[pos_])) ++pos_;
    token = inhalt_.substr(anfang, pos_ - anfang);
    if (token[0] == '+') token.erase(0, 1);
    return true;
}

bool AnsiTextdatei::ZahlLesen(double& zahl) {
    std::string t;
    if (!Token(t)) return false;
    const auto [ende, ec] = std::from_chars(t.data(), t.data() + t.size(), zahl);
    // from_chars also takes "inf" and "nan", which are no numbers of a file
    // and would poison every computation with the stone they belong to.
    // Nor is a number beyond any building, which placing would overflow.
    if (ec != std::errc() || ende != t.data() + t.size() || !std::isfinite(zahl) ||
        std::abs(zahl) > GroessteDateizahl)
        return Fehlschlag("Ungültige numerische Eingabe");
    return true;
}

bool AnsiTextdatei::GanzzahlLesen(std::int32_t& zahl) {
    std::string t;
    if (!Token(t)) return false;
    const auto [ende, ec] = std::from_chars(t.data(), t.data() + t.size(), zahl);
    if (ec != std::errc() || ende != t.data() + t.size()) return Fehlschlag("Ungültige numerische Eingabe");
    return true;
}

bool AnsiTextdatei::ZeileUeberspringen() {
    if (!Bereit(Art::Lesen)) return false;
    while (pos_ < inhalt_.size() && !Zeilenende(inhalt_[pos_])) ++pos_;
    if (pos_ < inhalt_.size() && inhalt_[pos_] == '\r') ++pos_;
    if (pos_ < inhalt_.size() && inhalt_[pos_] == '\n') ++pos_;
    return true;
}

int AnsiTextdatei::Zeile() const {
    if (art_ != Art::Lesen) return 0;
    size_t bis = std::min(pos_, inhalt_.size());
    // At the end of a file whose last line is ended, reading stands in that
    // last line, not in one after it.
    if (bis == inhalt_.size() && bis > 0 && Zeilenende(inhalt_[bis - 1])) {
        --bis;
        if (bis > 0 && inhalt_[bis] == '\n' && inhalt_[bis - 1] == '\r') --bis;
    }
    int zeile = 1;
    for (size_t i = 0; i < bis; ++i)
        if (inhalt_[i] == '\n' || (inhalt_[i] == '\r' && (i + 1 >= inhalt_.size() || inhalt_[i + 1] != '\n')))
            ++zeile;
    return zeile;
}

bool AnsiTextdatei::Dateiende() const { return art_ != Art::Lesen || pos_ >= inhalt_.size(); }

bool AnsiTextdatei::Schliessen() {
    if (art_ != Art::Schreiben) {
        Verwerfen();
        return !gestoert_;
    }
    if (!gestoert_ && !aus_.Abschliessen()) Fehlschlag(aus_.Fehlertext());
    Verwerfen();  // removes the temporary file unless it became the target
    return !gestoert_;
}

}  // namespace q3d
