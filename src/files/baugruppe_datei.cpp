/*
 * Saves a group of stones together with the reference point, and attaches such a group to a
 * building, moved so that its saved point falls on the current one. Each way in, by menu, key or
 * path, first demands a set reference point, then creates or opens the shared text file and hands
 * it to the writer or reader. Failures are reported further down, so the callers ignore the
 * results.
 */
#include "files/baugruppe_datei.h"

#include "files/felder.h"
#include "files/lesesicherung.h"
#include "files/steinzeilen.h"
#include "model/bauen.h"
#include "model/markieren.h"
#include "view/sicht.h"

namespace q3d {

namespace {

const Dateifilter SpeichernFilter{"b3d", "Baugruppe", "*.b3d|*.b3d"};
const Dateifilter OeffnenFilter{"b3d", "", "*.b3d|*.b3d"};

// Steps 1 and 2 of saving: false when there is nothing to save against.
bool SpeichernVorbereiten(Programm& P) {
    if (!P.RefPktGesetzt) {
        P.io.meldungen->Meldung(KeinRefPktMeldung);
        return false;
    }
    // Only a notice: saving goes on, and BaugruppeZeilen then takes all stones that are not
    // deleted.
    if (!MarkierteVorhanden(P)) P.io.meldungen->Meldung(AlleSteineMeldung);
    return true;
}

bool AnbauMoeglich(Programm& P) {
    if (P.RefPktGesetzt) return true;
    P.io.meldungen->Meldung(AnbauOhneRefPktMeldung);
    return false;
}

void Speichern(Programm& P, const std::string& pfad) {
    if (DateiErzeugen(P, pfad)) BaugruppeSchreiben(P, pfad);
}

void Anbauen(Programm& P, const std::string& pfad) {
    if (DateiOeffnen(P, pfad)) BaugruppeLesen(P, pfad);
}

}  // namespace

std::vector<std::string> BaugruppeZeilen(const Programm& P) {
    const bool markiert = MarkierteVorhanden(P);
    std::vector<std::string> zeilen{ZahlFeld(P.RefPkt.x) + ZahlFeld(P.RefPkt.y) + ZahlFeld(P.RefPkt.z)};
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        // With stone 1 plain, 2 marked and 3 deleted, only 2 is written; without the mark, only 1.
        if (s.Zustand == Geloescht || (markiert && s.Zustand != Markiert)) continue;
        zeilen.push_back(SteinZeile(s.Stein));
    }
    return zeilen;
}

bool BaugruppeSchreiben(Programm& P, const std::string& pfad) {
    if (!ZeilenSchreiben(P, BaugruppeZeilen(P), pfad)) return false;
    // The building itself is not saved by this, so unlike in BauwerkSchreiben the undo history
    // stays.
    TitelZeichnen(P);
    return true;
}

bool BaugruppeLesen(Programm& P, const std::string& pfad) {
    Textdatei& d = Datei(P);
    // Every stone is built in slot 0 on its way in; the builder's current
    // stone comes back afterwards, so that the next click places the stone
    // the preview shows. A group that fails in any line is taken back whole.
    Lesesicherung vorher(P, Lesesicherung::Art::Kopieren);
    const SBw aktuell = P.Bauwerk[0];
    Punkt s;
    std::string grund;
    Lesestand stand = Lesestand::Fehler;
    // With the saved point at x = 10 and the current one at x = 25, the stones move by +15 in x.
    if (d.ZahlLesen(s.x) && d.ZahlLesen(s.y) && d.ZahlLesen(s.z) && d.ZeileUeberspringen())
        stand = SteineLesen(P, DiffGlatt(s, P.RefPkt), nullptr, grund);
    if (stand == Lesestand::Fertig && !d.Schliessen()) stand = Lesestand::Fehler;
    if (stand != Lesestand::Fertig) return LesenZuruecknehmen(P, vorher, stand, grund, pfad);
    // Only success needs this: on failure LesenZuruecknehmen brings back slot 0 with the rest of
    // the building.
    P.Bauwerk[0] = aktuell;
    BauNeuAufbauen(P);
    return true;
}

void SpeichernBaugruppe1Click(Programm& P) {
    if (!SpeichernVorbereiten(P)) return;
    const auto pfad = P.io.dateiwahl->Speichern(SpeichernFilter);
    if (pfad) Speichern(P, *pfad);
}

void AnbauBaugruppe1Click(Programm& P) {
    if (!AnbauMoeglich(P)) return;
    Dateifilter f = OeffnenFilter;
    f.Dateiname = P.Dateien.OpenDialog2;
    const auto pfad = P.io.dateiwahl->Oeffnen(f);
    if (!pfad) return;
    // Kept before reading, so the next dialog is preset with this path even when the attach fails.
    P.Dateien.OpenDialog2 = *pfad;
    Anbauen(P, *pfad);
}

void BaugruppeDateiSpeichern(Programm& P) {
    if (SpeichernVorbereiten(P)) Speichern(P, BaugruppeDatei);
}

void BaugruppeAnbauen(Programm& P, const std::string& pfad) {
    if (!AnbauMoeglich(P)) return;
    P.Dateien.OpenDialog2 = pfad;
    Anbauen(P, pfad);
}

void BaugruppeDateiAnbauen(Programm& P) {
    // Leaves OpenDialog2 alone, so the key does not change what the dialog offers.
    if (AnbauMoeglich(P)) Anbauen(P, BaugruppeDatei);
}

}  // namespace q3d
