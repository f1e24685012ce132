// The dispatch tables of mouse, wheel, keys and timer.
#include "fenster/interaktion.h"
#include "fenster/menue.h"

#include <cmath>
#include <numbers>

#include "layers/lagenbox.h"
#include "layers/lageplan.h"
#include "model/gruppe.h"
#include "model/loeschen.h"
#include "model/markieren.h"
#include "model/setzen.h"
#include "view/drehen.h"
#include "view/sicht.h"

namespace q3d {

namespace {

// The six rows of the mouse tables. Alt is looked at first and hides Ctrl.
enum class Zeile { Ohne, Shift, Ctrl, CtrlShift, Alt, AltShift };

// Ctrl, Alt and Shift together give AltShift, and Ctrl with Alt gives Alt.
Zeile ZeileVon(Umschalt u) {
    if (u.Alt) return u.Shift ? Zeile::AltShift : Zeile::Alt;
    if (u.Ctrl) return u.Shift ? Zeile::CtrlShift : Zeile::Ctrl;
    return u.Shift ? Zeile::Shift : Zeile::Ohne;
}

// The turning angle of a row of the right and middle columns.
double Zeilenwinkel(Zeile z) {
    switch (z) {
        case Zeile::Ohne: return 90;
        case Zeile::Shift: return -90;
        case Zeile::Ctrl: return 45;
        case Zeile::CtrlShift: return -45;
        case Zeile::Alt: return 11.25;
        case Zeile::AltShift: return -11.25;
    }
    return 0;
}

void Timer(Programm& P, bool an) { P.io.zeitgeber->Ein(an); }

// A plain press does not set a stone yet. It notes the point and starts the timer; a release
// before the first tick sets the stone in BauMouseUp, while a longer hold is handled by
// Timer1Timer, which gets no coordinates and needs the noted ones.
void BauLinks(Programm& P, Zeile z, int x, int y) {
    EditierZustand& E = P.Editieren;
    switch (z) {
        case Zeile::Ohne:
            E.KlickPunktX = x;
            E.KlickPunktY = y;
            E.KlickZustand = KlickBau;
            Timer(P, true);
            break;
        case Zeile::Shift:
        case Zeile::Ctrl: RefPktSetzen(P, x, y); break;
        case Zeile::CtrlShift: GruppeZumPunkt(P, x, y, ModusKopieren); break;
        case Zeile::Alt: GruppeDrehen(P, 2, 11.25); break;
        case Zeile::AltShift: GruppeDrehen(P, 2, -11.25); break;
    }
}

// The plain middle button copies the group to the point, and Shift, with or without Ctrl, moves it
// there. Ctrl alone opens the way to the layer plan, and the two Alt rows do nothing.
void BauMitte(Programm& P, Zeile z, int x, int y) {
    switch (z) {
        case Zeile::Ohne: GruppeZumPunkt(P, x, y, ModusKopieren); break;
        case Zeile::Shift:
        case Zeile::CtrlShift: GruppeZumPunkt(P, x, y, ModusVerschieben); break;
        case Zeile::Ctrl: LageplanAmRefPkt(P); break;
        case Zeile::Alt:
        case Zeile::AltShift: break;
    }
}

}  // namespace

void BauMouseDown(Programm& P, Maustaste t, Umschalt u, int x, int y) {
    P.Sicht.AktSzene = &P.Sicht.SzBau;
    // The flag outlasts the click: the wheel and the C key read it to choose between plan and
    // building.
    P.Lagen.LageplanAktiv = false;
    const Zeile z = ZeileVon(u);
    switch (t) {
        case Maustaste::Links: BauLinks(P, z, x, y); break;
        case Maustaste::Rechts: BauDrehen(P, Zeilenwinkel(z)); break;
        case Maustaste::Mitte: BauMitte(P, z, x, y); break;
    }
}

void BauMouseUp(Programm& P, Maustaste t, Umschalt, int x, int y) {
    // KlickBau still standing means that no tick has come, so this was a short click. After the
    // first tick the state has moved on and the release sets no stone.
    if (t == Maustaste::Links && P.Editieren.KlickZustand == KlickBau) {
        SteinSetzen(P, x, y);
        AutoRefEckeWeiter(P);
    }
    // Stopping the timer and returning to KlickRuhe also calls off a deletion still waiting for
    // its tick.
    Timer(P, false);
    P.Editieren.KlickZustand = KlickRuhe;
}

void ModelMouseDown(Programm& P, Maustaste t, Umschalt u, int x, int y) {
    P.Sicht.AktSzene = &P.Sicht.SzModel;
    const Zeile z = ZeileVon(u);
    switch (t) {
        case Maustaste::Links:
            if (z != Zeile::Ohne) break;
            // A plain click turns the automatic corner off and picks one by hand. If the button is
            // held until the tick, Timer1Timer toggles the flag.
            P.AutoRefEcke = false;
            RefEckeWaehlen(P, x, y);
            Timer(P, true);
            P.Editieren.KlickZustand = KlickModel;
            break;
        case Maustaste::Rechts: ModellDrehen(P, 2, Zeilenwinkel(z)); break;
        case Maustaste::Mitte: ModellDrehen(P, 3, Zeilenwinkel(z)); break;
    }
}

void ModelMouseUp(Programm& P, Maustaste t, Umschalt, int, int) {
    // With the timer stopped the pending KlickModel step gets no tick, so a short click only
    // chooses the corner.
    if (t == Maustaste::Links) Timer(P, false);
}

// Works like the building view with the plan's own functions, but Ctrl with the middle button does
// nothing here. Group turns and the right button call the same functions as there.
void LageplanMouseDown(Programm& P, Maustaste t, Umschalt u, int x, int y) {
    P.Lagen.LageplanAktiv = true;
    const Zeile z = ZeileVon(u);
    switch (t) {
        case Maustaste::Links:
            switch (z) {
                case Zeile::Ohne:
                    P.Editieren.KlickPunktX = x;
                    P.Editieren.KlickPunktY = y;
                    P.Editieren.KlickZustand = KlickLageplan;
                    Timer(P, true);
                    break;
                case Zeile::Shift:
                case Zeile::Ctrl: LpRefPktSetzen(P, x, y); break;
                case Zeile::CtrlShift: GruppeZumLageplanPunkt(P, x, y, ModusKopieren); break;
                case Zeile::Alt: GruppeDrehen(P, 2, 11.25); break;
                case Zeile::AltShift: GruppeDrehen(P, 2, -11.25); break;
            }
            break;
        case Maustaste::Rechts: BauDrehen(P, Zeilenwinkel(z)); break;
        case Maustaste::Mitte:
            switch (z) {
                case Zeile::Ohne: GruppeZumLageplanPunkt(P, x, y, ModusKopieren); break;
                case Zeile::Shift:
                case Zeile::CtrlShift: GruppeZumLageplanPunkt(P, x, y, ModusVerschieben); break;
                default: break;
            }
            break;
    }
}

void LageplanMouseUp(Programm& P, Maustaste t, Umschalt, int x, int y) {
    if (t == Maustaste::Links && P.Editieren.KlickZustand == KlickLageplan) LpSteinSetzen(P, x, y);
    // Set again after LpSteinSetzen, so that the wheel and the C key go on acting on the plan.
    P.Lagen.LageplanAktiv = true;
    Timer(P, false);
    P.Editieren.KlickZustand = KlickRuhe;
}

// Carries a held left button through its stages, one per tick. In the building view the first tick
// toggles the mark at the noted point, the second only waits, and the third deletes what is marked
// and stops the timer. The plan runs through the same three stages with its own states; the model
// view needs a single tick.
void Timer1Timer(Programm& P) {
    EditierZustand& E = P.Editieren;
    switch (E.KlickZustand) {
        case KlickBau:
            P.Lagen.LageplanAktiv = false;
            MarkeUmschalten(P, E.KlickPunktX, E.KlickPunktY);
            E.KlickZustand = KlickBauMarke;
            break;
        case KlickBauMarke: E.KlickZustand = KlickBauWarten; break;
        case KlickBauWarten:
            MarkierteLoeschen(P);
            Timer(P, false);
            E.KlickZustand = KlickRuhe;
            break;
        case KlickModel:
            P.AutoRefEcke = !P.AutoRefEcke;
            Timer(P, false);
            SzeneZeichnen(P, P.Sicht.SzModel);
            E.KlickZustand = KlickRuhe;
            break;
        case KlickLageplan:
            P.Lagen.LageplanAktiv = true;
            LpMarkeUmschalten(P, E.KlickPunktX, E.KlickPunktY);
            E.KlickZustand = KlickPlanErst;
            break;
        case KlickPlanErst: E.KlickZustand = KlickPlanWarten; break;
        case KlickPlanWarten:
            LpMarkierteLoeschen(P);
            Timer(P, false);
            E.KlickZustand = KlickRuhe;
            break;
        default:
            Timer(P, false);  // a tick with nothing held
            break;
    }
}

// Zooming out uses the reciprocal, so a step back undoes a step forward: 1.1 times 1/1.1 is 1.
// Ctrl makes the steps finer on the plan (1.05) but coarser in the building (2.0).
void FormMouseWheel(Programm& P, int delta, Umschalt u) {
    if (delta == 0) return;  // no step (a sideways scroll)
    if (P.Lagen.LageplanAktiv) {
        const double f = u.Ctrl ? 1.05 : 1.1;
        LpZoomen(P, delta > 0 ? f : 1 / f);
        return;
    }
    P.Sicht.AktSzene = &P.Sicht.SzBau;
    double f = u.Ctrl ? 2.0 : 1.1;
    if (delta < 0) f = 1 / f;
    BauZoomen(P, f);
}

// Each modifier doubles a. Without any, t is 24, phi about 2.39 degrees and s 3.125; Alt with
// Shift gives a = 4, d = -8, t = 48, phi about 1.19 degrees and s = 12.5.
Tastenwerte TastenwerteVon(Umschalt u) {
    Tastenwerte w;
    int a = 1, d = 1;
    if (u.Alt) {
        a = 2;
        d = 8;
    }
    if (u.Ctrl) {
        a *= 2;
        // Ctrl replaces the 8 set by Alt, so both together still divide the quarter turn by 2.
        d = 2;
    }
    if (u.Shift) {
        a *= 2;
        // The sign is changed last, because the assignment for Ctrl would wipe it out.
        d = -d;
    }
    w.a = a;
    w.d = d;
    w.t = a == 1 ? 24 : a == 2 ? 32 : a == 4 ? 48 : 64;
    w.phi = std::atan(1.0 / w.t) * 180 / std::numbers::pi;
    w.s = a * 12.5 / 4;
    return w;
}

// The first entry with this code runs and ends the search; a key that is not in the table does
// nothing.
void FormKeyDown(Programm& P, int taste, Umschalt u) {
    const Tastenwerte w = TastenwerteVon(u);
    for (const Tasteneintrag& t : TastenTabelle())
        if (t.Taste == taste) return t.Aktion(P, w);
}

}  // namespace q3d
