/*
 * Plays a random user against the program. Naechster first decides whether to clear up or fetch a
 * stone, and otherwise draws one action by weight; the action calls the handlers and returns a
 * Schritt. Its text goes into the account of the run, while wirkung, modell and aktuellBleibt are
 * claims that Lauf::Pruefen holds against the building. The random numbers come from the shared
 * generator z_, so adding, dropping or reordering a draw changes every later step of the same
 * seed. Time passes only when an action calls Timer1Timer itself between mouse down and mouse up.
 */
#include "fahrer.h"

#include <array>
#include <cmath>

#include "fenster/interaktion.h"
#include "model/markieren.h"
#include "programm/zahltext.h"

namespace q3d::soak {

namespace {

// Any other code is cast to one character, which reads well because the table in Taste holds only
// capital letters besides the two named keys.
std::string TastenName(int t) {
    if (t == TasteRueck) return "Rück";
    if (t == TasteEntf) return "Entf";
    return std::string(1, static_cast<char>(t));
}

// Each name brings its own plus sign, so the result goes straight before a key or button
// ("Alt+Shift+links") and is empty without modifiers.
std::string Text(Umschalt u) {
    std::string s;
    if (u.Alt) s += "Alt+";
    if (u.Ctrl) s += "Ctrl+";
    if (u.Shift) s += "Shift+";
    return s;
}

std::string Punkt2(Bildpunkt p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

const char* TasteText(Maustaste t) {
    switch (t) {
        case Maustaste::Links: return "links";
        case Maustaste::Rechts: return "rechts";
        case Maustaste::Mitte: return "Mitte";
    }
    return "";
}

// Whether element e and every panel round it are shown.
bool Sichtbar(const Formular& f, const Element& e) {
    // Climbs by the parent's name and ends at an element without one, or where Suchen finds none;
    // a single hidden panel on the way hides the element.
    for (const Element* x = &e; x; x = x->Eltern.empty() ? nullptr : f.Suchen(x->Eltern))
        if (!x->Sichtbar) return false;
    return true;
}

// Typed into grid cells by Panel: blanks at both ends, a tab inside, umlauts, a leading digit and
// the empty text are there on purpose as awkward input.
const std::array<const char*, 8> Aliasse = {"Keller", " Erdgeschoss ", "Dach", "Büro", "1. OG", "", "Lage\t2",
                                            "Über dem Tor"};

// A point inside a face near one of its corners, as a builder aims.
Bildpunkt NaheEinerEcke(Zufall& z, const std::vector<Bildpunkt>& punkte) {
    // The list must not be empty, since the mean divides by its size; both callers test this
    // first.
    double mx = 0, my = 0;
    for (const Bildpunkt& q : punkte) {
        mx += q.x;
        my += q.y;
    }
    mx /= static_cast<double>(punkte.size());
    my /= static_cast<double>(punkte.size());
    const Bildpunkt& c = punkte[static_cast<size_t>(Wuerfel(z, static_cast<int>(punkte.size())))];
    // The share of the way from the corner to the mean of all corners. With corner (0,0), mean
    // (100,40) and t = 0.25 the point is (25,10). On a tiny face rounding can still land on the
    // corner itself.
    const double t = std::uniform_real_distribution<double>(0.05, 0.7)(z);
    return {static_cast<int>(std::lround(c.x + t * (mx - c.x))), static_cast<int>(std::lround(c.y + t * (my - c.y)))};
}

}  // namespace

// Aktiv is read once, here: a button enabled later does not join the list. Stein draws from the
// list without testing for empty, so at least one button must match.
Fahrer::Fahrer(Welt& w, Zufall& z, int maxSteine) : w_(w), P(*w.P), z_(z), maxSteine_(maxSteine) {
    for (const Element& e : P.Form1.Elemente)
        if (e.Art == Elementart::Knopf && e.Eltern.empty() && e.Aktiv && e.Name.size() > 1 && e.Name[0] == 'B')
            knoepfe_.push_back(e.Name);
}

// Deleted stones keep their slots, so AnzSteine alone says too much: 50 slots with 10 deleted give
// 40. Slot 0 is the current stone and is not counted.
int Fahrer::NichtGeloescht() const {
    int n = 0;
    for (int i = 1; i <= P.AnzSteine; ++i) n += P.Bauwerk[static_cast<size_t>(i)].Zustand != Geloescht;
    return n;
}

// Three independent draws; no modifier at all comes out in 0.65 * 0.7 * 0.8, about 36 of 100
// calls.
Umschalt Fahrer::Modifikatoren() {
    Umschalt u;
    u.Shift = Chance(z_, 0.35);
    u.Ctrl = Chance(z_, 0.3);
    u.Alt = Chance(z_, 0.2);
    return u;
}

// Mostly near a corner of a face; sometimes anywhere in the picture.
Bildpunkt Fahrer::Zielpunkt(const Bfl& sz, int breite, int hoehe) {
    if (sz.AnzFl > 0 && Chance(z_, 0.85)) {
        const Area& a = sz.Fl[static_cast<size_t>(Wuerfel(z_, sz.AnzFl))];
        if (!a.Punkte.empty()) return NaheEinerEcke(z_, a.Punkte);
    }
    // Also reached when the face drawn has no points. The braces fix the order of the two draws, x
    // before y, which a plain function call would not.
    return {Wuerfel(z_, breite), Wuerfel(z_, hoehe)};
}

Bildpunkt Fahrer::PlanZielpunkt() {
    const auto& fl = P.Lagen.LpFlaechen;
    if (!fl.empty() && Chance(z_, 0.85)) {
        const LpFl& f = fl[static_cast<size_t>(Wuerfel(z_, static_cast<int>(fl.size())))];
        if (!f.Punkte.empty()) return NaheEinerEcke(z_, f.Punkte);
    }
    return {Wuerfel(z_, w_.lageplan.Breite()), Wuerfel(z_, w_.lageplan.Hoehe())};
}

bool Fahrer::PlanSichtbar() const {
    const Element* box = P.Form1.Suchen("LageplanBox");
    return box && box->Sichtbar;
}

Schritt Fahrer::Naechster() {
    // Set anew for each step, because Aufraeumen raises it to 1 for a single one.
    w_.meldungen.jaVerwerfen = 0.3;
    const int da = NichtGeloescht();
    // The first test counts slots, deleted ones included, and always clears up; the second counts
    // remaining stones and does so in three of ten steps. With maxSteine_ = 100 that means from
    // 601 slots or from 101 stones.
    if (P.AnzSteine > 6 * maxSteine_ || (da > maxSteine_ && Chance(z_, 0.3))) return Aufraeumen();
    if (P.RefEcke < 0 && Chance(z_, 0.5)) return Stein();

    // A null aktion stands for the menu: Menue takes a parameter and so does not fit the pointer
    // type.
    struct Wahl {
        int gewicht;
        Schritt (Fahrer::*aktion)();
    };
    const bool plan = PlanSichtbar();
    // Weights are shares of their sum, not percentages: with the plan shown and three or more
    // slots they add up to 95, without the plan to 83.
    const std::array<Wahl, 12> wahl = {{
        {6, &Fahrer::Stein},
        {2, &Fahrer::Farbe},
        {P.AnzSteine < 3 ? 40 : 24, &Fahrer::BauKlick},
        {5, &Fahrer::BauHalten},
        {8, &Fahrer::BauMaus},
        {5, &Fahrer::ModelMaus},
        {12, &Fahrer::Taste},
        {2, &Fahrer::Rad},
        {10, nullptr},  // the menu
        {8, &Fahrer::Panel},
        {plan ? 12 : 0, &Fahrer::Lageplan},
        {1, &Fahrer::Aktivieren},
    }};
    int summe = 0;
    for (const Wahl& x : wahl) summe += x.gewicht;
    // r walks down the table. For r = 9, Stein takes 6 and leaves 3, Farbe takes 2 and leaves 1,
    // and 1 < 24 picks BauKlick. An entry of weight 0 is never picked, because r does not fall
    // below 0.
    int r = Wuerfel(z_, summe);
    for (const Wahl& x : wahl) {
        if (r < x.gewicht) return x.aktion ? (this->*x.aktion)() : Menue();
        r -= x.gewicht;
    }
    return Menue();
}

// For n = 3: key, menu, key. ZurueckPruefen passes the number of history steps since the saved
// state, so key and menu item must each take back exactly one.
void Fahrer::Zuruecknehmen(int n) {
    for (int i = 0; i < n; ++i) {
        if (i % 2) {
            for (const Menueintrag& m : P.Menue)
                if (m.HandlerName == "undo1Click") m.Aktion(P);
        } else {
            FormKeyDown(P, TasteRueck, {});
        }
    }
}

Schritt Fahrer::Aufraeumen() {
    switch (Wuerfel(z_, 3)) {
        case 0:
            // Holds for this step only; Naechster puts 0.3 back before the next action.
            w_.meldungen.jaVerwerfen = 1;
            return Menue("alleslschen1Click");
        case 1: {
            alles1Click(P);
            FormKeyDown(P, TasteEntf, {});
            return {"alles markieren, Entf"};
        }
        default: return Menue("Eingabe1Click");
    }
}

// The window is activated again whenever a message box or dialog closes.
Schritt Fahrer::Aktivieren() {
    FormActivate(P);
    return {"Fenster aktiviert"};
}

Schritt Fahrer::Stein() {
    const std::string& name = knoepfe_[static_cast<size_t>(Wuerfel(z_, static_cast<int>(knoepfe_.size())))];
    // Claims a fresh preview; Pruefen drops the claim if the preview was empty before and the
    // current stone is still the same.
    P.Form1[name].BeiKlick(P);
    return {"Palette " + name, Wirkung::Sonst, true};
}

Schritt Fahrer::Farbe() {
    static constexpr std::array<const char*, 4> Felder = {"Bgelb", "Brot", "Bblau", "Bschwarz"};
    const char* f = Felder[static_cast<size_t>(Wuerfel(z_, 4))];
    P.Form1[f].BeiKlick(P);
    return {std::string("Farbe ") + f, Wirkung::Sonst, true};
}

Schritt Fahrer::BauKlick() {
    const Bildpunkt p = Zielpunkt(P.Sicht.SzBau, w_.bau.Breite(), w_.bau.Hoehe());
    // No tick comes between down and up, which makes this a short click; BauHalten is the held
    // one.
    BauMouseDown(P, Maustaste::Links, {}, p.x, p.y);
    BauMouseUp(P, Maustaste::Links, {}, p.x, p.y);
    return {"Klick auf Bau " + Punkt2(p), Wirkung::Setzen, P.AutoRefEcke};
}

Schritt Fahrer::BauHalten() {
    const Bildpunkt p = Zielpunkt(P.Sicht.SzBau, w_.bau.Breite(), w_.bau.Hoehe());
    const int ticks = 1 + Wuerfel(z_, 3);
    BauMouseDown(P, Maustaste::Links, {}, p.x, p.y);
    // The timer is asked before every tick, since a tick may switch it off. The text names the
    // time drawn, 2 ticks as 500 ms, even if the timer stopped sooner.
    for (int t = 0; t < ticks && w_.zeitgeber.an; ++t) Timer1Timer(P);
    BauMouseUp(P, Maustaste::Links, {}, p.x, p.y);
    return {"Bau gehalten " + std::to_string(ticks * 250) + " ms " + Punkt2(p)};
}

Schritt Fahrer::BauMaus() {
    // The second chance applies only to what the first leaves: right 30, middle 35, left 35 of
    // 100.
    const Maustaste t = Chance(z_, 0.3) ? Maustaste::Rechts : Chance(z_, 0.5) ? Maustaste::Mitte : Maustaste::Links;
    Umschalt u = Modifikatoren();
    if (t == Maustaste::Links && !u.Alt && !u.Ctrl && !u.Shift) u.Shift = true;  // plain left is BauKlick
    const Bildpunkt p = Zielpunkt(P.Sicht.SzBau, w_.bau.Breite(), w_.bau.Hoehe());
    Schritt s{"Bau " + Text(u) + TasteText(t) + " " + Punkt2(p)};
    if (t == Maustaste::Rechts) s.wirkung = Wirkung::Ganzes;
    if (t == Maustaste::Links && u.Alt) s.wirkung = Wirkung::Drehen;
    // For the middle button only Ctrl without Shift is left out among the cases without Alt.
    // Combinations matching none of these tests stay Sonst, and Pruefen then accepts no stone
    // changed in place. Lageplan repeats the same rules.
    if ((t == Maustaste::Links && u.Ctrl && u.Shift && !u.Alt) || (t == Maustaste::Mitte && !u.Alt && (!u.Ctrl || u.Shift)))
        s.wirkung = Wirkung::Versetzen;
    BauMouseDown(P, t, u, p.x, p.y);
    BauMouseUp(P, t, u, p.x, p.y);
    return s;
}

Schritt Fahrer::ModelMaus() {
    const Maustaste t = Chance(z_, 0.4) ? Maustaste::Links : Chance(z_, 0.5) ? Maustaste::Rechts : Maustaste::Mitte;
    const Umschalt u = t == Maustaste::Links ? Umschalt{} : Modifikatoren();
    const Bildpunkt p = Zielpunkt(P.Sicht.SzModel, w_.model.Breite(), w_.model.Hoehe());
    ModelMouseDown(P, t, u, p.x, p.y);
    const bool halten = t == Maustaste::Links && Chance(z_, 0.4);
    if (halten && w_.zeitgeber.an) Timer1Timer(P);
    ModelMouseUp(P, t, u, p.x, p.y);
    return {"Model " + Text(u) + TasteText(t) + (halten ? " gehalten " : " ") + Punkt2(p), Wirkung::Sonst, true};
}

Schritt Fahrer::Taste() {
    // Keys listed twice come twice as often: TasteRueck, H and R each have 2 chances in 21.
    static constexpr std::array<int, 21> Tasten = {TasteRueck, TasteEntf, 'C', 'H', 'V', 'R', 'L', 'O', 'U', 'X', 'Y',
                                                   'Z', 'Q', 'W', 'A', 'B', 'S', 'K', 'H', 'R', TasteRueck};
    const int t = Tasten[static_cast<size_t>(Wuerfel(z_, static_cast<int>(Tasten.size())))];
    const Umschalt u = Modifikatoren();
    Schritt s{"Taste " + Text(u) + TastenName(t)};
    // Asked before the key is sent, because the key may itself change what is marked and the
    // effect depends on the state it met.
    const bool markiert = MarkierteVorhanden(P);
    switch (t) {
        case 'H': case 'V': case 'R': case 'L': case 'O': case 'U':
            // Marked stones go first, then an active plan; only with neither may the whole
            // building move. Claiming Ganzes too freely would let Pruefen overlook stones changed
            // in place.
            s.wirkung = markiert ? Wirkung::Versetzen : P.Lagen.LageplanAktiv ? Wirkung::Sonst : Wirkung::Ganzes;
            s.modell = s.wirkung == Wirkung::Ganzes;  // the current stone moves along
            break;
        case 'X': case 'Y': case 'Z': case 'Q': case 'W': s.modell = true; break;
        // Makes the same claims as the menu's AnbauBaugruppe1Click; the two belong together.
        case 'A':
            s.wirkung = Wirkung::Lesen;
            s.aktuellBleibt = true;
            break;
        default: break;
    }
    FormKeyDown(P, t, u);
    return s;
}

Schritt Fahrer::Rad() {
    const Umschalt u{false, Chance(z_, 0.3), false};
    const int d = Chance(z_, 0.5) ? 120 : -120;
    FormMouseWheel(P, d, u);
    return {"Rad " + Text(u) + std::to_string(d)};
}

// An empty nur allows every entry that has an action; otherwise the draw is among the entries with
// that handler name.
Schritt Fahrer::Menue(const std::string& nur) {
    std::vector<const Menueintrag*> punkte;
    for (const Menueintrag& m : P.Menue)
        if (m.Aktion && (nur.empty() || m.HandlerName == nur)) punkte.push_back(&m);
    if (punkte.empty()) return {"Menü " + nur + " (ohne Aktion)"};
    const Menueintrag& m = *punkte[static_cast<size_t>(Wuerfel(z_, static_cast<int>(punkte.size())))];
    Schritt s{"Menü " + m.Menue + " / " + m.Punkt};
    const std::string& h = m.HandlerName;
    // Effects are known by handler name. A new menu handler that changes existing stones in place
    // needs a line here, or its step counts as Sonst and Pruefen throws.
    if (h == "Eingabe1Click" || h == "AnbauBaugruppe1Click") s.wirkung = Wirkung::Lesen;
    if (h == "AnbauBaugruppe1Click") s.aktuellBleibt = true;
    if (h == "Kopieren1Click" || h == "Verschieben1Click") s.wirkung = Wirkung::Versetzen;
    if (h == "Baugruppe1Click") s.wirkung = Wirkung::Drehen;
    if (h == "Stein1Click") s.modell = true;
    m.Aktion(P);
    // The front end closes the window after "Beenden", which asks first.
    if (P.SchliessenAngefordert) s.beendet = FormClose(P);
    return s;
}

Schritt Fahrer::Panel() {
    std::vector<Element*> ziele;
    for (Element& e : P.Form1.Elemente) {
        if (e.Eltern.empty() || !e.Aktiv || !Sichtbar(P.Form1, e)) continue;
        const bool klick = (e.Art == Elementart::Knopf || e.Art == Elementart::Ankreuzfeld) && e.BeiKlick;
        // A grid without rows is passed over, as there would be no row to draw.
        const bool gitter = e.Art == Elementart::Gitter && e.BeiZellwahl && e.Gitter.Zeilen > 0;
        const bool eingabe = e.Art == Elementart::Eingabe && e.BeiAenderung;
        // A check box qualifies even without a handler, so its branch tests for one; buttons and
        // input fields get in only with theirs, and their branches call it untested.
        if (klick || gitter || eingabe || e.Art == Elementart::Ankreuzfeld) ziele.push_back(&e);
    }
    if (ziele.empty()) return Menue();
    Element& e = *ziele[static_cast<size_t>(Wuerfel(z_, static_cast<int>(ziele.size())))];
    // Copied, because the text is put together after the handler has run and the grid is looked up
    // again by name.
    const std::string name = e.Name;
    const char trenner = P.Region.Dezimaltrenner;
    switch (e.Art) {
        case Elementart::Ankreuzfeld: {
            // Toggled before the call, so that the handler finds the new state.
            e.Angekreuzt = !e.Angekreuzt;
            const Handler h = e.BeiKlick;
            if (h) h(P);
            return {"Ankreuzfeld " + name};
        }
        case Elementart::Gitter: {
            Gitterdaten& g = e.Gitter;
            const int spalte = Wuerfel(z_, g.Spalten), zeile = Wuerfel(z_, g.Zeilen);
            std::string text = "Gitter " + name;
            if (g.Editierbar && zeile >= g.FesteZeilen && Chance(z_, 0.2)) {
                std::string neu;
                // Four kinds of input: a name, a number from -5 to 60 with the region's decimal
                // separator, a whole number from 0 to 7, and a text that is no number.
                const int art = Wuerfel(z_, 4);
                if (art == 0) neu = Aliasse[static_cast<size_t>(Wuerfel(z_, static_cast<int>(Aliasse.size())))];
                else if (art == 1) neu = ZahlText(std::uniform_real_distribution<double>(-5, 60)(z_), 3, trenner);
                else if (art == 2) neu = std::to_string(Wuerfel(z_, 8));
                else neu = "x?";
                g.Zelle(spalte, zeile) = neu;
                text += " tippt '" + neu + "' in";
                const Handler h = e.BeiAenderung;
                if (h) h(P);
            }
            // The handler may rebuild the grid: take a copy before calling.
            const ZellHandler h = P.Form1[name].BeiZellwahl;
            // Fetched afresh, since BeiAenderung may have rebuilt the grid and g may no longer be
            // valid.
            Gitterdaten& g2 = P.Form1[name].Gitter;
            g2.AuswahlSpalte = spalte;
            g2.AuswahlZeile = zeile;
            h(P, spalte, zeile);
            return {text + " wählt (" + std::to_string(spalte) + "," + std::to_string(zeile) + ")"};
        }
        case Elementart::Eingabe: {
            e.Text = ZahlText(std::uniform_real_distribution<double>(-5, 60)(z_), 3, trenner);
            const Handler h = e.BeiAenderung;
            h(P);
            return {"Eingabe " + name};
        }
        default: {
            const Handler h = e.BeiKlick;
            h(P);
            return {"Knopf " + name};
        }
    }
}

Schritt Fahrer::Lageplan() {
    const Maustaste t = Chance(z_, 0.55) ? Maustaste::Links : Chance(z_, 0.5) ? Maustaste::Mitte : Maustaste::Rechts;
    // Half the draws skip the modifiers outright, so plain clicks make up about 68 of 100.
    Umschalt u = Chance(z_, 0.5) ? Umschalt{} : Modifikatoren();
    const Bildpunkt p = PlanZielpunkt();
    Schritt s{"Lageplan " + Text(u) + TasteText(t) + " " + Punkt2(p)};
    if (t == Maustaste::Rechts) s.wirkung = Wirkung::Ganzes;
    if (t == Maustaste::Links && u.Alt) s.wirkung = Wirkung::Drehen;
    if ((t == Maustaste::Links && u.Ctrl && u.Shift && !u.Alt) ||
        (t == Maustaste::Mitte && !u.Alt && (!u.Ctrl || u.Shift)))
        s.wirkung = Wirkung::Versetzen;
    const bool klick = t == Maustaste::Links && !u.Alt && !u.Ctrl && !u.Shift;
    LageplanMouseDown(P, t, u, p.x, p.y);
    if (klick) {
        // Six of ten plain clicks are short and claim Setzen, which has new stones checked against
        // the grid; a held one makes no such claim.
        const int ticks = Chance(z_, 0.6) ? 0 : 1 + Wuerfel(z_, 3);
        for (int i = 0; i < ticks && w_.zeitgeber.an; ++i) Timer1Timer(P);
        if (ticks == 0) s.wirkung = Wirkung::Setzen;
        s.text += ticks ? " gehalten " + std::to_string(ticks * 250) + " ms" : "";
        s.modell = P.AutoRefEcke;
    }
    LageplanMouseUp(P, t, u, p.x, p.y);
    return s;
}

}  // namespace q3d::soak
