#include "files/lesesicherung.h"

#include "files/steinzeilen.h"
#include "model/bauen.h"
#include "view/sicht.h"

namespace q3d {

namespace {

bool PlanSichtbar(Programm& P) {
    const Element* box = P.Form1.Suchen(Elementname::LageplanBox);
    return box && box->Sichtbar;
}

}  // namespace

Lesesicherung::Lesesicherung(Programm& P, Art art)
    : P_(P),
      art_(art),
      bauwerk_(art == Art::Uebernehmen ? std::move(P.Bauwerk) : P.Bauwerk),
      anzSteine_(P.AnzSteine),
      anzHist_(P.AnzHist),
      refEcke_(P.RefEcke),
      historie_(art == Art::Uebernehmen ? std::move(P.Historie) : P.Historie),
      vorgaenge_(P.Vorgaenge),
      titel_(P.Titel),
      sicht_(P.Sicht.SzBau.Matrix),
      aktSzene_(P.Sicht.AktSzene),
      lagen_(P.Lagen),
      material_(P.Material),
      planSichtbar_(PlanSichtbar(P)) {
    // Taken over, the building must still be a building until it is
    // discarded: slot 0 at least.
    if (art == Art::Uebernehmen) {
        P.Bauwerk.assign(1, SBw{});
        P.Historie.clear();
    }
}

void Lesesicherung::Zurueck() {
    Programm& P = P_;
    P.Bauwerk = std::move(bauwerk_);
    P.AnzSteine = anzSteine_;
    P.AnzHist = anzHist_;
    P.RefEcke = refEcke_;
    P.Historie = std::move(historie_);
    // The operations still open (the read itself) stay as they are.
    P.Vorgaenge.Nummern = std::move(vorgaenge_.Nummern);
    P.Vorgaenge.Wiederholen = std::move(vorgaenge_.Wiederholen);
    P.Titel = titel_;
    P.Sicht.SzBau.Matrix = sicht_;
    P.Lagen = std::move(lagen_);
    P.Material = std::move(material_);
    if (Element* box = P.Form1.Suchen(Elementname::LageplanBox)) box->Sichtbar = planSichtbar_;
    // Opening cleared the preview; attaching only used slot 0 as its
    // workbench, and the preview still shows the stone put back there.
    if (art_ == Art::Uebernehmen) ModellZeigen(P);
    // The building view (or the layer plan, when it was shown) is drawn
    // from the restored state, which is the picture it showed before.
    BauNeuAufbauen(P);
    P.Sicht.AktSzene = aktSzene_;
}

bool LesenZuruecknehmen(Programm& P, Lesesicherung& vorher, Lesestand stand, const std::string& grund,
                        const std::string& pfad) {
    const std::string meldung = LeseMeldung(P, stand, grund, pfad);
    Datei(P).Schliessen();
    vorher.Zurueck();
    // A file of more stones than a building holds is no broken file.
    if (stand == Lesestand::Voll) P.io.meldungen->Meldung(meldung);
    else P.io.meldungen->Fehler(meldung);
    return false;
}

}  // namespace q3d
