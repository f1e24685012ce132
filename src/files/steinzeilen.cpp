#include "files/steinzeilen.h"

#include <cmath>

#include "files/felder.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/markieren.h"
#include "model/setzen.h"
#include "model/vorgang.h"
#include "platform/sicheres_schreiben.h"

namespace q3d {

namespace {

constexpr int FeldBreite = 5;  // name and colour fields
constexpr const char* InnenMeldung = "innen";

// While a file is read, every stone that does not fit its stored points
// would report "innen"; a damaged file of thousands of stones must not
// bury the builder in message boxes, so the message passes once per file,
// and only for a file that was read: a file refused says only why.
class InnenEinmal : public Meldungen {
public:
    explicit InnenEinmal(Programm& P) : P_(P), ziel_(*P.io.meldungen) { P_.io.meldungen = this; }
    ~InnenEinmal() override { P_.io.meldungen = &ziel_; }
    InnenEinmal(const InnenEinmal&) = delete;
    InnenEinmal& operator=(const InnenEinmal&) = delete;

    void Meldung(const std::string& t) override {
        if (t == InnenMeldung) innenGesehen_ = true;
        else ziel_.Meldung(t);
    }
    bool Frage(const std::string& t) override { return ziel_.Frage(t); }
    void Fehler(const std::string& t) override { ziel_.Fehler(t); }

    // At the end of a file read whole.
    void Gelesen() {
        if (innenGesehen_) ziel_.Meldung(InnenMeldung);
        innenGesehen_ = false;
    }

private:
    Programm& P_;
    Meldungen& ziel_;
    bool innenGesehen_ = false;
};

bool DreiPunkte(Textdatei& d, std::array<Punkt, 3>& q) {
    for (Punkt& p : q)
        if (!d.ZahlLesen(p.x) || !d.ZahlLesen(p.y) || !d.ZahlLesen(p.z)) return false;
    return true;
}

}  // namespace

Textdatei& Datei(Programm& P) { return *P.io.textdatei; }

std::string SteinZeile(const Stn& s) {
    std::string z = FeldRechts(s.Name.substr(0, MaxNamenLaenge), FeldBreite);
    z += FeldRechts(FarbNamen[s.Farbe < FarbNamen.size() ? s.Farbe : 0], FeldBreite);
    for (size_t i = 0; i < 3; ++i) {
        const Punkt p = i < s.Ecken.size() ? s.Ecken[i] : Punkt{};
        z += ZahlFeld(p.x) + ZahlFeld(p.y) + ZahlFeld(p.z);
    }
    return z;
}

std::uint8_t FarbeAusFeld(const std::string& feld, std::uint8_t bisher) {
    if (feld.empty()) return bisher;
    for (std::uint8_t f = 0; f < FarbKuerzel.size(); ++f)
        if (feld[0] == FarbKuerzel[f][0]) return f;
    return bisher;
}

namespace {

std::string InZeile(int zeile) { return zeile > 0 ? " in Zeile " + std::to_string(zeile) : std::string(); }

// Every coordinate of a stone must be a number that a file can hold and
// that the program can compute with; placing from three points far apart,
// or a shift on top of stored points, can leave that range.
bool ImBereich(const Ep& ecken) {
    for (const Punkt& p : ecken)
        for (double c : {p.x, p.y, p.z})
            if (!std::isfinite(c) || std::abs(c) > GroessteDateizahl) return false;
    return true;
}

Lesestand SteinzeilenLesen(Programm& P, const Punkt& verschiebung, const std::string* ersterName,
                           std::string& grund) {
    Textdatei& d = Datei(P);
    const bool nameGelesen = ersterName != nullptr;
    std::string name = nameGelesen ? *ersterName : std::string();
    std::uint8_t farbe = 0;
    for (bool erste = true;; erste = false) {
        if (nameGelesen) {
            if (!erste && !d.FeldLesen(FeldBreite, name)) return Lesestand::Fehler;
            if (d.Dateiende()) break;
        } else {
            if (d.Dateiende()) break;
            if (!d.FeldLesen(FeldBreite, name)) return Lesestand::Fehler;
        }
        const std::string n = Getrimmt(name);
        if (n.empty()) {
            std::string rest;
            if (!d.FeldLesen(-1, rest)) return Lesestand::Fehler;
            if (Getrimmt(rest).empty()) {
                if (!d.ZeileUeberspringen()) return Lesestand::Fehler;
                continue;
            }
        }
        Stn& akt = P.Bauwerk[0].Stein;
        akt = SteinErzeugen(KatalogIndex(n), 0);
        // The catalog answers every name with some type; a name it does not
        // hold is a damaged line, and taking it as that type would save a
        // stone the builder never placed.
        if (akt.Name != n) {
            grund = "Unbekannter Stein „" + n + "“" + InZeile(d.Zeile());
            return Lesestand::Abgelehnt;
        }
        std::string farbfeld;
        if (!d.FeldLesen(FeldBreite, farbfeld)) return Lesestand::Fehler;
        farbe = FarbeAusFeld(Getrimmt(farbfeld), farbe);
        akt.Farbe = farbe;
        std::array<Punkt, 3> q;
        if (!DreiPunkte(d, q)) return Lesestand::Fehler;

        // A type that the catalog cannot build into a solid has no vertices
        // to turn onto the stored points; its line is passed over.
        if (akt.Ecken.size() >= 3) {
            if (P.AnzSteine + 1 >= MaxSlots) return Lesestand::Voll;
            SteinEinpassen(P, q[0], q[1], q[2]);
            SteinVersetzen(P, Summe(DiffGlatt(P.Bauwerk[0].Stein.Ecken[0], q[0]), verschiebung));
            if (!ImBereich(P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Stein.Ecken)) {
                grund = "Stein außerhalb des darstellbaren Bereichs" + InZeile(d.Zeile());
                return Lesestand::Abgelehnt;
            }
        }
        if (!d.ZeileUeberspringen()) return Lesestand::Fehler;
    }
    return Lesestand::Fertig;
}

}  // namespace

Lesestand SteineLesen(Programm& P, const Punkt& verschiebung, const std::string* ersterName,
                      std::string& grund) {
    InnenEinmal innen(P);
    Vorgang vorgang(P);  // a file read or attached is taken back as a whole
    const Lesestand stand = SteinzeilenLesen(P, verschiebung, ersterName, grund);
    if (stand == Lesestand::Fertig) innen.Gelesen();
    return stand;
}

std::string LeseMeldung(Programm& P, Lesestand stand, const std::string& grund, const std::string& pfad) {
    if (stand == Lesestand::Voll) return BauwerkVollMeldung;
    const std::string text = stand == Lesestand::Abgelehnt ? grund : Datei(P).Fehlertext() + InZeile(Datei(P).Zeile());
    return text + " (Datei " + pfad + ")";
}

void DateiFehler(Programm& P, const std::string& pfad) {
    P.io.meldungen->Fehler(Datei(P).Fehlertext() + " (" + ZielBezeichnung(pfad) + ")");
}

bool DateiOeffnen(Programm& P, const std::string& pfad) {
    if (Datei(P).Oeffnen(pfad)) return true;
    DateiFehler(P, pfad);
    return false;
}

bool DateiErzeugen(Programm& P, const std::string& pfad) {
    if (Datei(P).Erzeugen(pfad)) return true;
    DateiFehler(P, pfad);
    return false;
}

bool ZeilenSchreiben(Programm& P, const std::vector<std::string>& zeilen, const std::string& pfad) {
    Textdatei& d = Datei(P);
    bool ok = true;
    for (size_t i = 0; ok && i < zeilen.size(); ++i) ok = d.Schreiben(zeilen[i]) && d.ZeileBeenden();
    // After a failed write, closing removes the temporary file and keeps the
    // previous file of that name.
    if (ok && d.Schliessen()) return true;
    DateiFehler(P, pfad);
    if (!ok) d.Schliessen();
    return false;
}

}  // namespace q3d
