/*
 * Runs POV-Ray on a scene file in a temporary folder and brings the picture back into P.Foto.Bild.
 * FotoStarten checks the conditions, writes the scene, fills P.Foto and starts the process with
 * two callbacks. Ausgabe turns the renderer's output into a percentage while it runs; Fertig
 * collects the picture at the end and then lets the folder go. FotoSchreiben takes the same path
 * but waits for the end, and FotoAbbrechenClick cuts it short.
 */
#include "ausgabe/foto.h"

#include <algorithm>

#include "ausgabe/utf8_datei.h"
#include "model/dialogfelder.h"
#include "material/listenfenster.h"
#include "platform/lesedatei.h"
#include "platform/sicheres_schreiben.h"

namespace q3d {

namespace {

constexpr const char* SzeneName = "szene.pov";
constexpr const char* BildName = "foto.png";
constexpr size_t AusgabeRest = 4000;  // of the renderer's words kept for a message

// A photo of nothing but the ground is none.
bool HatSteine(const Programm& P) {
    for (int s = 1; s <= P.AnzSteine; ++s)
        if (P.Bauwerk[static_cast<size_t>(s)].Zustand != Geloescht) return true;
    return false;
}

void BoxZeigen(Programm& P, bool an) {
    P.Form1[Elementname::FotoBox].Sichtbar = an;
    P.Form1[Elementname::FotoText].Text = FotoFortschrittText(P.Foto.Prozent);
}

void Beenden(Programm& P) {
    P.Foto.Ordner.reset();  // the scene and the renderer's picture go with it
    BoxZeigen(P, false);
}

void Ausgabe(Programm& P, const std::string& text) {
    P.Foto.Ausgabe += text;
    // Trimmed only past 8000 bytes, and then down to the last 4000, so that the front is not
    // erased at every call.
    if (P.Foto.Ausgabe.size() > 2 * AusgabeRest) P.Foto.Ausgabe.erase(0, P.Foto.Ausgabe.size() - AusgabeRest);
    const auto p = PovFortschritt(P.Foto.Ausgabe);
    if (!p) return;
    FotoZustand& f = P.Foto;
    // A count that starts again is the next pass; a step back by a few
    // (its threads report out of turn) is none.
    if (*p + 50 < f.Roh && f.Durchgang + 1 < f.Durchgaenge) ++f.Durchgang;
    f.Roh = *p;
    // The passes share the 100 percent evenly: with two passes, 3 after 100 is a new pass and
    // gives (100 + 3) / 2 = 51.
    const int gesamt = std::min(100, (100 * f.Durchgang + *p) / f.Durchgaenge);
    // The display never steps back, even when the renderer's count does.
    if (gesamt <= f.Prozent) return;
    f.Prozent = gesamt;
    P.Form1[Elementname::FotoText].Text = FotoFortschrittText(gesamt);
}

// The renderer's last lines, which name what went wrong.
std::string Schluss(const std::string& ausgabe) {
    std::string s = ausgabe;
    for (char& c : s)
        if (c == '\r') c = '\n';
    // Walks back from the end over up to six line breaks, not counting one that closes the text; a
    // shorter text is taken from its start.
    size_t anfang = s.size();
    for (int zeilen = 0; anfang > 0 && zeilen < 6;)
        if (s[--anfang] == '\n' && anfang + 1 < s.size()) ++zeilen;
    const size_t a = s.find_first_not_of('\n', anfang);
    return a == std::string::npos ? std::string() : s.substr(a);
}

void Fertig(Programm& P, int code) {
    std::string bild, grund;
    // The picture has to be read before Beenden, which deletes the folder it lies in. With an exit
    // code other than 0 it is not read at all, so grund stays empty and the message quotes the
    // renderer's output instead.
    const bool ok = code == 0 && DateiEinlesen(P.Foto.Ordner->Datei(BildName), bild, grund);
    const std::string ausgabe = P.Foto.Ausgabe;
    Beenden(P);
    if (!ok) {
        P.io.meldungen->Fehler("POV-Ray hat kein Foto gerechnet" +
                               (code == 0 ? " (" + grund + ")." : std::string(":\n") + Schluss(ausgabe)));
        return;
    }
    P.Foto.Bild = std::move(bild);
    P.io.formulare->FotoZeigen(P.Foto.Bild);
}

}  // namespace

std::string FotoFortschrittText(int prozent) { return "Foto wird gerechnet … " + std::to_string(prozent) + " %"; }

void FotoAufbauen(Formular& f) {
    Element box;
    box.Name = Elementname::FotoBox;
    box.Art = Elementart::Gruppe;
    box.x = 340;
    box.y = 740;
    box.Breite = 330;
    box.Hoehe = 56;
    box.Text = "Foto";
    box.Sichtbar = false;
    f.Hinzufuegen(box);

    Element& text = Beschriftung(f, Elementname::FotoText, FotoFortschrittText(0), 10, 22, 220);
    text.Eltern = Elementname::FotoBox;
    text.Hoehe = 20;
    Element& knopf = Knopf(f, Elementname::FotoAbbrechen, FotoAbbrechenText, 240, 18, 80, FotoAbbrechenClick);
    knopf.Eltern = Elementname::FotoBox;
    knopf.Hoehe = 26;
}

bool FotoStarten(Programm& P, const Fotorahmen& rahmen, Fotoguete guete) {
    if (P.Foto.Laeuft()) {
        P.io.meldungen->Meldung(FotoLaeuftText);
        return false;
    }
    if (!HatSteine(P)) {
        P.io.meldungen->Meldung(KeineGebautenSteine);
        return false;
    }
    // Without a process service the renderer counts as not installed; past this check
    // P.io.prozesse can be used without another test.
    const auto povray = P.io.prozesse ? P.io.prozesse->Finden(PovrayProgramm) : std::nullopt;
    if (!povray) {
        P.io.meldungen->Fehler(PovrayFehltText);
        return false;
    }
    auto ordner = std::make_unique<Prozessordner>("quirlo3d-foto");
    std::string fehler;
    if (ordner->Pfad().empty()) {
        P.io.meldungen->Fehler("Für das Foto ließ sich kein temporärer Ordner anlegen: " + ordner->Fehler());
        return false;
    }
    if (!GanzeDateiSchreiben(ordner->Datei(SzeneName), PovSzene(P, rahmen, guete), fehler)) {
        P.io.meldungen->Fehler(fehler);
        return false;
    }
    // Names inside the renderer's own folder: its command line takes no
    // blanks in a name, and its safety rules let it write only there.
    Prozessrueckrufe r;
    // Both callbacks hold P by reference, so P must outlive the process.
    r.Ausgabe = [&P](const std::string& text) { Ausgabe(P, text); };
    r.Ende = [&P](int code) { Fertig(P, code); };
    // Copied first, because ordner is empty after the move. The folder must be in P.Foto before
    // the start, as Fertig looks for the picture there.
    const std::string pfad = ordner->Pfad();
    P.Foto.Ordner = std::move(ordner);
    P.Foto.Prozent = P.Foto.Roh = P.Foto.Durchgang = 0;
    P.Foto.Durchgaenge = PovDurchgaenge(guete);
    P.Foto.Ausgabe.clear();
    P.Foto.Breite = rahmen.Breite;
    P.Foto.Hoehe = rahmen.Hoehe;
    if (!P.io.prozesse->Starten(*povray, PovArgumente(SzeneName, BildName, rahmen.Breite, rahmen.Hoehe, guete), pfad,
                                std::move(r))) {
        P.Foto.Ordner.reset();
        P.io.meldungen->Fehler("POV-Ray ließ sich nicht starten (" + *povray + ").");
        return false;
    }
    BoxZeigen(P, true);
    return true;
}

void FotoRendern1Click(Programm& P) { FotoStarten(P, AktuellerRahmen(P), Fotoguete::Normal); }

void FotoAbbrechenClick(Programm& P) {
    if (!P.Foto.Laeuft()) return;
    // The renderer is stopped before the folder it works in is deleted. P.Foto.Bild is left alone,
    // so an earlier photo can still be saved.
    P.io.prozesse->Abbrechen();
    Beenden(P);
}

void FotoSpeichernClick(Programm& P) {
    if (P.Foto.Bild.empty()) return;
    const auto pfad = P.io.dateiwahl->Speichern({"png", "Foto " + P.Titel, "*.png|*.png"});
    std::string fehler;
    if (pfad && !GanzeDateiSchreiben(*pfad, P.Foto.Bild, fehler)) P.io.meldungen->Fehler(fehler);
}

bool FotoSchreiben(Programm& P, const std::string& pfad, Fotoguete guete) {
    // An earlier photo would otherwise pass for the new one: after Warten, an empty Bild is the
    // sign of failure.
    P.Foto.Bild.clear();
    if (!FotoStarten(P, AktuellerRahmen(P), guete)) return false;
    P.io.prozesse->Warten();
    if (P.Foto.Bild.empty()) return false;
    std::string fehler;
    if (GanzeDateiSchreiben(pfad, P.Foto.Bild, fehler)) return true;
    P.io.meldungen->Fehler(fehler);
    return false;
}

}  // namespace q3d
