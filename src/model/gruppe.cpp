#include "model/gruppe.h"

#include <cmath>
#include <numbers>

#include "layers/lageplan.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/markieren.h"
#include "model/vorgang.h"
#include "view/sicht.h"

namespace q3d {

namespace {

// Appends a transformed, marked copy of every marked stone of slots 1..n (as
// at the start). A move or turn deletes the source and records that after
// the addition of its copy; a copy leaves the source in place, unmarked.
void MarkierteAbbilden(Programm& P, const Matrix& M, bool verschieben) {
    Vorgang vorgang(P);
    const int n = P.AnzSteine;
    for (int i = 1; i <= n; ++i) {
        if (P.Bauwerk[static_cast<size_t>(i)].Zustand != Markiert) continue;
        const Stn quelle = P.Bauwerk[static_cast<size_t>(i)].Stein;  // the array may grow
        if (!SteinAnfuegen(P, quelle)) return;  // callers made room first
        SBw& kopie = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
        kopie.Zustand = Markiert;
        P.Bauwerk[static_cast<size_t>(i)].Zustand = verschieben ? Geloescht : Normal;
        if (!verschieben) VerbautPlus(P, kopie.Stein);
        TrafoListe(kopie.Stein.Ecken, M, kopie.Stein.Ecken);
        if (verschieben) HistorieEintragen(P, -i);
    }
}

}  // namespace

bool GruppePasst(Programm& P, int schritte) { return PlatzFuer(P, AnzahlMarkierte(P) * schritte); }

void GruppeVersetzen(Programm& P, char modus) {
    if (!GruppePasst(P, 1)) return;
    MarkierteAbbilden(P, P.Editieren.GruppenMatrix, modus == ModusVerschieben);
    BauNeuAufbauen(P);
}

void VerschiebeMatrix(Programm& P, char richtung, double s) {
    Matrix& M = P.Editieren.GruppenMatrix;
    M = Einheit;
    switch (richtung) {
        case 'l': case 'r': M(0, 3) = s; break;
        case 'o': case 'u': M(1, 3) = s; break;
        case 'h': case 'v': M(2, 3) = s; break;
        default: break;
    }
}

void DistanzAusfuehren(Programm& P, char modus, char richtung, double s) {
    VerschiebeMatrix(P, richtung, s);
    GruppeVersetzen(P, modus);
}

void TasteVerschieben(Programm& P, char richtung, double s) {
    const bool markiert = MarkierteVorhanden(P);
    if (!markiert) s *= 8;
    VerschiebeMatrix(P, richtung, s);
    if (markiert) {
        GruppeVersetzen(P, ModusVerschieben);
        return;
    }
    if (P.Lagen.LageplanAktiv) {
        // While the layer plan is shown the keys pan the plan and step its layer.
        LagenZustand& L = P.Lagen;
        switch (richtung) {
            case 'h':
            case 'v': L.LpVersatzZ -= s; break;
            case 'l':
            case 'r': L.LpVersatzX -= s; break;
            case 'o':
                if (L.AktuelleLage < L.Lagenzahl - 1) ++L.AktuelleLage;
                break;
            case 'u':
                if (L.AktuelleLage > 1) --L.AktuelleLage;
                break;
            default: break;
        }
        LageplanZeigen(P);
        return;
    }
    const Matrix& M = P.Editieren.GruppenMatrix;
    for (int i = 0; i <= P.AnzSteine; ++i) {
        Ep& ecken = P.Bauwerk[static_cast<size_t>(i)].Stein.Ecken;
        TrafoListe(ecken, M, ecken);
    }
    P.RefPkt = Trafo(M, P.RefPkt);
    // The current stone moved along: the preview is fitted to it anew, or a
    // click on the preview would pick its vertices where they no longer are.
    ModellZeigen(P);
    BauNeuAufbauen(P);
}

namespace {

// Both ways to a picked vertex need a reference point and a marked group.
bool ZielGruppeBereit(Programm& P) {
    if (!P.RefPktGesetzt) {
        P.io.meldungen->Meldung("Referenzpunkt fehlt!");
        return false;
    }
    if (!MarkierteVorhanden(P)) {
        P.io.meldungen->Meldung("Es gibt keine markierten Steine!");
        return false;
    }
    return true;
}

}  // namespace

void GruppeZumPunkt(Programm& P, int x, int y, char modus) {
    if (!ZielGruppeBereit(P)) return;
    const int f = FlaecheAmPunkt(P, P.Sicht.SzBau, x, y);
    if (f < 0) return;
    const int e = NaechsteEcke(P, f, x, y);
    const Punkt ziel = P.Sicht.SzBau.Fl[static_cast<size_t>(f)].Welt[static_cast<size_t>(e)];
    // Refused before the reference point moves, so a full building keeps it.
    if (!GruppePasst(P, 1)) return;
    const Punkt d = DiffGlatt(P.RefPkt, ziel);
    P.Editieren.GruppenMatrix = Verschiebung(d);
    P.RefPkt = Summe(P.RefPkt, d);
    GruppeVersetzen(P, modus);
}

void GruppeZumLageplanPunkt(Programm& P, int x, int y, char modus) {
    if (!ZielGruppeBereit(P)) return;
    const int f = LpFlaecheAnPunkt(P, x, y);
    if (f < 0) return;
    const int e = LpNaechsteEcke(P, f, x, y);
    const Punkt ziel = P.Lagen.LpFlaechen[static_cast<size_t>(f)].Ecken[static_cast<size_t>(e)];
    if (!GruppePasst(P, 1)) return;
    P.Editieren.GruppenMatrix = Verschiebung(DiffGlatt(P.RefPkt, ziel));
    GruppeVersetzen(P, modus);
}

void GruppeDrehen(Programm& P, int achse, double w) {
    Punkt pmax, pmin;
    if (!MarkierteGrenzen(P, pmax, pmin)) return;
    if (!GruppePasst(P, 1)) return;
    const double theta = std::numbers::pi * w / 180;
    Punkt mitte{(pmin.x + pmax.x) / 2, (pmin.y + pmax.y) / 2, (pmin.z + pmax.z) / 2};
    if (achse == 1) mitte.x = 0;
    if (achse == 2) mitte.y = 0;
    if (achse == 3) mitte.z = 0;
    // Shift the middle onto the axis, turn, shift back.
    const Matrix M = MatMal(Verschiebung(mitte),
                            MatMal(Drehmatrix(achse, std::sin(theta), std::cos(theta)), Verschiebung(Skaliert(mitte, -1))));
    MarkierteAbbilden(P, M, true);
    BauNeuAufbauen(P);
}

}  // namespace q3d
