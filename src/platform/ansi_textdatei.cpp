#include "platform/ansi_textdatei.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/zeichensatz.h"

namespace q3d {

namespace {

std::string Grund(int nummer, const char* sonst) { return DateiFehlerGrund(nummer, "Datei nicht gefunden", sonst); }

constexpr const char* Lesefehler = "Fehler beim Lesen der Datei";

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
    errno = 0;
    std::ifstream ein(name, std::ios::binary);
    if (!ein.is_open()) return Fehlschlag(Grund(errno, "Datei kann nicht geöffnet werden"));
    std::ostringstream puffer;
    puffer << ein.rdbuf();
    if (ein.bad()) return Fehlschlag(Grund(errno, Lesefehler));
    inhalt_ = puffer.str();
    pos_ = 0;
    art_ = Art::Lesen;
    return true;
}

bool AnsiTextdatei::FeldLesen(int anzahl, std::string& feld) {
    if (!Bereit(Art::Lesen)) return false;
    const size_t anfang = pos_;
    while (pos_ < inhalt_.size() && !Zeilenende(inhalt_[pos_]) &&
           (anzahl < 0 || pos_ - anfang < static_cast<size_t>(anzahl)))
        ++pos_;
    feld = AnsiNachUtf8(inhalt_.substr(anfang, pos_ - anfang));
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
    if (ec != std::errc() || ende != t.data() + t.size() || !std::isfinite(zahl))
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
