// Recording doubles of the platform ports, and a fixture that builds a fresh
// program around them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fenster/hauptfenster.h"
#include "platform/ansi_textdatei.h"
#include "platform/ports.h"
#include "programm/programm.h"

namespace q3d::test {

class MeldungenDouble : public Meldungen {
public:
    std::vector<std::string> gezeigt;   // every plain message and error, in order
    std::vector<std::string> fehler;    // the errors among them
    std::vector<std::string> gefragt;   // every question, in order
    std::deque<bool> antworten;         // scripted answers; empty: No
    void Meldung(const std::string& t) override { gezeigt.push_back(t); }
    void Fehler(const std::string& t) override {
        gezeigt.push_back(t);
        fehler.push_back(t);
    }
    bool Frage(const std::string& t) override {
        gefragt.push_back(t);
        if (antworten.empty()) return false;
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

// Records every drawing call as one line of text ("Polygon 3: 1,2 3,4 5,6").
class LeinwandDouble : public Leinwand {
public:
    LeinwandDouble(int b, int h) : breite(b), hoehe(h) {}
    int breite, hoehe;
    Farbwert pinsel = Weiss;
    bool solide = true;
    int schriftGroesse = 8;
    bool fett = false;
    std::vector<std::string> aufrufe;
    // Beside the lines: the brush of every polygon, and every text with the
    // font and colours it was written in.
    Farbwert schriftfarbe = Schwarz;
    bool textDeckend = true;
    struct Text {
        int x, y;
        std::string text;
        int groesse;
        bool fett;
        Farbwert farbe;
        bool deckend;
        Farbwert hintergrund;
    };
    std::vector<Farbwert> polygonFarben;
    std::vector<Text> texte;

    void Groesse(int b, int h) override {
        breite = b;
        hoehe = h;
    }
    int Breite() const override { return breite; }
    int Hoehe() const override { return hoehe; }
    void PinselFarbe(Farbwert c) override { pinsel = c; }
    Farbwert AktPinselFarbe() const override { return pinsel; }
    void StiftSolide(bool s) override { solide = s; }
    void Schrift(int g, bool f) override { schriftGroesse = g; fett = f; }
    void Schriftfarbe(Farbwert c) override { schriftfarbe = c; }
    void TextHintergrund(bool d) override { textDeckend = d; }
    void Rechteck(int x1, int y1, int x2, int y2) override {
        aufrufe.push_back("Rechteck " + Zahlen({x1, y1, x2, y2}));
    }
    void Polygon(const std::vector<Bildpunkt>& p) override {
        std::string s = "Polygon " + std::to_string(p.size()) + ":";
        for (const auto& q : p) s += " " + std::to_string(q.x) + "," + std::to_string(q.y);
        aufrufe.push_back(s);
        polygonFarben.push_back(pinsel);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        aufrufe.push_back("Ellipse " + Zahlen({x1, y1, x2, y2}));
    }
    void BewegeZu(int x, int y) override { aufrufe.push_back("BewegeZu " + Zahlen({x, y})); }
    void LinieZu(int x, int y) override { aufrufe.push_back("LinieZu " + Zahlen({x, y})); }
    void TextAus(int x, int y, const std::string& t) override {
        aufrufe.push_back("TextAus " + Zahlen({x, y}) + " " + t);
        texte.push_back({x, y, t, schriftGroesse, fett, schriftfarbe, textDeckend, pinsel});
    }
    // A fixed-pitch font: 7 pixels a character at size 10, scaled by size.
    int TextBreite(const std::string& t) override { return static_cast<int>(t.size()) * schriftGroesse * 7 / 10; }
    int TextHoehe(const std::string&) override { return schriftGroesse * 16 / 10; }
    // The drawing limit in force (empty: none), and every one set.
    std::vector<Bildrechteck> ausschnitt;
    std::vector<std::vector<Bildrechteck>> ausschnitte;
    bool Ausschnitt(const std::vector<Bildrechteck>& r) override {
        ausschnitt = r;
        ausschnitte.push_back(r);
        aufrufe.push_back("Ausschnitt " + std::to_string(r.size()));
        return true;
    }
    void AusschnittAufheben() override {
        ausschnitt.clear();
        aufrufe.push_back("AusschnittAufheben");
    }
    // A white picture of the canvas size, with the number of drawing calls
    // in its first pixel so that a test can tell one picture from another.
    Rasterbild Abbild() const override {
        Rasterbild b{breite, hoehe, std::vector<Farbwert>(static_cast<size_t>(breite * hoehe), Weiss)};
        if (!b.Pixel.empty()) b.Pixel[0] = static_cast<Farbwert>(aufrufe.size());
        return b;
    }

private:
    static std::string Zahlen(std::initializer_list<int> z) {
        std::string s;
        for (int v : z) s += (s.empty() ? "" : " ") + std::to_string(v);
        return s;
    }
};

class DateiwahlDouble : public Dateiwahl {
public:
    std::deque<std::optional<std::string>> antworten;  // scripted paths; empty: cancelled
    std::vector<Dateifilter> gefragt;
    std::optional<std::string> Oeffnen(const Dateifilter& f) override { return Naechste(f); }
    std::optional<std::string> Speichern(const Dateifilter& f) override { return Naechste(f); }

private:
    std::optional<std::string> Naechste(const Dateifilter& f) {
        gefragt.push_back(f);
        if (antworten.empty()) return std::nullopt;
        auto a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

class ZeitgeberDouble : public Zeitgeber {
public:
    bool an = false;
    void Ein(bool a) override { an = a; }
    bool IstEin() const override { return an; }
};

class FortschrittDouble : public Fortschritt {
public:
    bool sanduhr = false, sichtbar = false;
    int maximum = 100, position = 0, schrittweite = 1, schritte = 0;
    void Sanduhr(bool a) override { sanduhr = a; }
    void Maximum(int m) override { maximum = m; }
    void Position(int p) override { position = p; }
    void Schrittweite(int s) override { schrittweite = s; }
    void Schritt() override { position += schrittweite; ++schritte; }
    void Sichtbar(bool s) override { sichtbar = s; }
    // The user stops after this many questions (-1: never).
    int abbruchNach = -1, gefragt = 0;
    bool Abbruch() override { return abbruchNach >= 0 && ++gefragt > abbruchNach; }
    // Every report of pages; the user cancels once the page abbrechenBei is done.
    std::vector<std::pair<int, int>> seiten;
    int abbrechenBei = -1;
    bool Seiten(int seite, int anzahl) override {
        seiten.emplace_back(seite, anzahl);
        return !(abbrechenBei > 0 && seite >= abbrechenBei);
    }
};

class ZwischenablageDouble : public Zwischenablage {
public:
    std::optional<std::vector<std::uint8_t>> inhalt;
    std::optional<std::vector<std::uint8_t>> Metafile() override { return inhalt; }
};

// Runs a scripted action for each modal dialog shown (the test's "user").
class FormulareDouble : public Formulare {
public:
    std::vector<std::string> gezeigt;
    std::function<void(const std::string&)> benutzer;
    void ModalZeigen(const std::string& name) override {
        gezeigt.push_back(name);
        if (benutzer) benutzer(name);
    }
    std::vector<std::string> fotos;  // every photo shown, as PNG
    void FotoZeigen(const std::string& png) override { fotos.push_back(png); }
};

class DruckerDouble : public Drucker {
public:
    bool bestaetigen = false;
    int breite = 4800, hoehe = 6600;
    struct Seite {
        Rasterbild bild;
        int x1, y1, x2, y2;
    };
    std::vector<Seite> seiten;
    bool Dialog() override { return bestaetigen; }
    int SeitenBreite() const override { return breite; }
    int SeitenHoehe() const override { return hoehe; }
    bool SeiteDrucken(const Rasterbild& b, int x1, int y1, int x2, int y2) override {
        seiten.push_back({b, x1, y1, x2, y2});
        return true;
    }
};

// The real text file on disk, with a record of every call and a failure on
// demand: the call numbered fehlerBeiAufruf (counting every call but
// Dateiende and Fehlertext from 1; 0: none) fails with
// fehlertext, as a full disk or a broken medium would, and the file behaves
// as after any failure (a file being written is discarded on closing).
class TextdateiDouble : public Textdatei {
public:
    AnsiTextdatei echt;
    int fehlerBeiAufruf = 0;
    std::string fehlertext = "Zu wenig Speicherplatz";
    std::vector<std::string> aufrufe;  // "Erzeugen Haus.vor", "Schreiben 1g 5", ...

    bool Erzeugen(const std::string& n) override { return Ruf("Erzeugen " + n) && echt.Erzeugen(n); }
    bool Schreiben(const std::string& t, int b = 0) override {
        return Ruf("Schreiben " + t + " " + std::to_string(b)) && echt.Schreiben(t, b);
    }
    bool ZeileBeenden() override { return Ruf("ZeileBeenden") && echt.ZeileBeenden(); }
    bool Oeffnen(const std::string& n) override { return Ruf("Oeffnen " + n) && echt.Oeffnen(n); }
    bool FeldLesen(int a, std::string& f) override { return Ruf("FeldLesen " + std::to_string(a)) && echt.FeldLesen(a, f); }
    bool ZahlLesen(double& z) override { return Ruf("ZahlLesen") && echt.ZahlLesen(z); }
    bool GanzzahlLesen(std::int32_t& z) override { return Ruf("GanzzahlLesen") && echt.GanzzahlLesen(z); }
    bool ZeileUeberspringen() override { return Ruf("ZeileUeberspringen") && echt.ZeileUeberspringen(); }
    bool Dateiende() const override { return echt.Dateiende(); }
    int Zeile() const override { return echt.Zeile(); }
    bool Schliessen() override {
        const bool ok = Ruf("Schliessen");
        return echt.Schliessen() && ok;
    }
    std::string Fehlertext() const override { return echt.Fehlertext(); }

private:
    bool Ruf(const std::string& aufruf) {
        aufrufe.push_back(aufruf);
        if (static_cast<int>(aufrufe.size()) != fehlerBeiAufruf) return true;
        echt.Abbrechen(fehlertext);
        return false;
    }
};

// All doubles together with the program that talks through them.
struct Umgebung {
    MeldungenDouble meldungen;
    DateiwahlDouble dateiwahl;
    DruckerDouble drucker;
    ZeitgeberDouble zeitgeber;
    FortschrittDouble fortschritt;
    ZwischenablageDouble zwischenablage;
    FormulareDouble formulare;
    TextdateiDouble textdatei;
    LeinwandDouble bau{1105, 817};
    LeinwandDouble model{326, 309};
    LeinwandDouble lageplan{441, 209};
    std::unique_ptr<Programm> P;

    Umgebung() {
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
    }
};

}  // namespace q3d::test
