/*
 * Turns the argument list into one Aufrufoptionen, whose Art tells whether to show the window,
 * write outputs, print help or the version, or report a wrong call. KommandozeileLesen walks the
 * arguments once, looks each option up in the table of Eintraege and hands its value to
 * Leser::Setzen, which checks what one value alone can show. Leser::Pruefen then checks how the
 * options fit together, so it has to run after the last argument. Leser writes into the caller's
 * struct by reference: when one of its methods returns false, Art and Fehler already hold the
 * outcome. The same table feeds HatAusgabe and LangeOptionen, while the help texts are written out
 * by hand.
 */
#include "kommando/kommandozeile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>

#include "ausgabe/pov_export.h"
#include "ausgabe/stl_export.h"
#include "fenster/hauptfenster.h"
#include "kommando/version.h"
#include "material/vorrat.h"
#include "platform/sicheres_schreiben.h"
#include "programm/lagen_zustand.h"

namespace q3d {

namespace {

std::string Zitat(const std::string& s) { return "„" + s + "“"; }

// Cuts blanks and tabs from both ends; other white space stays. "  K6 " has its first other
// character at 2 and its last at 3, so two characters are taken from position 2.
std::string Beschnitten(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    // Text of blanks alone has to leave here, since substr with npos as its start would throw.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A whole number, digits only (the "C" notation, no locale).
std::optional<long long> Ganzzahl(const std::string& s) {
    long long n = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    // The end pointer must reach the end of the text, or "12a" would pass as 12. A number too
    // large for long long fails through r.ec. A leading minus is read by from_chars, so "-3" gives
    // -3 and the caller's range check has to turn it away.
    if (s.empty() || r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
    return n;
}

// A number with a point as decimal separator, whatever the user's locale.
std::optional<double> Kommazahl(const std::string& text) {
    const std::string s = Beschnitten(text);
    // from_chars takes a minus but no plus sign, so a leading plus is stepped over by hand.
    const char* anfang = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
    double x = 0;
    const auto r = std::from_chars(anfang, s.data() + s.size(), x);
    // from_chars also reads "inf" and "nan"; isfinite keeps these out of coordinates and the
    // friction number.
    if (s.empty() || r.ec != std::errc{} || r.ptr != s.data() + s.size() || !std::isfinite(x)) return std::nullopt;
    return x;
}

std::string Klein(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of an umlaut in UTF-8 can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Finds a box by its key, ignoring case, and returns its index in KastenNamen, which is also its
// index in a Kastenwahl. Returns -1 for an unknown key, so the result must be checked before it is
// used as an index.
int KastenNummer(const std::string& key) {
    for (int b = 0; b < KastenZahl; ++b)
        if (Klein(KastenNamen()[static_cast<size_t>(b)]) == Klein(key)) return b;
    return -1;
}

// Compares case exactly, so callers pass the text through Klein first. The size test comes first
// because s.size() - ende.size() would wrap around for a text shorter than the ending.
bool EndetAuf(const std::string& s, const std::string& ende) {
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// The options, in the order of --help. An output names the field of
// Aufrufoptionen that takes its file.
struct Eintrag {
    Langoption Option;
    // Null for options whose value is parsed into a typed field, or that take none. An entry that
    // counts as an output must set it, because HatAusgabe and Leser::Pruefen follow it for such
    // entries without a null test.
    std::string Aufrufoptionen::*Feld = nullptr;
    bool BrauchtBauwerk = true;  // an output of the building (not the catalog)
};

// The one table that parsing, the checks and LangeOptionen share. It is built at the first call
// and stays unchanged, so the pointers OptionFinden hands out remain valid.
const std::vector<Eintrag>& Eintraege() {
    using A = Aufrufoptionen;
    static const std::vector<Eintrag> e = {
        {{"--image", Optionsart::Ausgabe}, &A::Bild},
        {{"--instructions", Optionsart::Ausgabe}, &A::Anleitung},
        {{"--stone-list", Optionsart::Ausgabe}, &A::Steinliste},
        {{"--stock", Optionsart::Ausgabe}, &A::Vorrat},
        {{"--csv", Optionsart::Ausgabe}, &A::Csv},
        {{"--csv-excel", Optionsart::Ausgabe}, &A::CsvExcel},
        {{"--export-obj", Optionsart::MehrereDateien}, &A::Obj},
        {{"--export-catalog", Optionsart::MehrereDateien}, &A::Katalog, false},
        {{"--export-gltf", Optionsart::Ausgabe}, &A::Gltf},
        {{"--export-stl", Optionsart::Ausgabe}, &A::Stl},
        {{"--export-html", Optionsart::Ausgabe}, &A::Html},
        {{"--export-pov", Optionsart::Ausgabe}, &A::Pov},
        {{"--render", Optionsart::Ausgabe}, &A::Foto},
        {{"--stone", Optionsart::Wert}, &A::Stein, false},
        {{"--save", Optionsart::Ausgabe}, &A::Speichern},
        {{"--layer", Optionsart::Wert}},
        {{"--step-size", Optionsart::Wert}},
        {{"--page-size", Optionsart::Wert}},
        {{"--stability-steps", Optionsart::Bericht}},
        {{"--width", Optionsart::Wert}},
        {{"--height", Optionsart::Wert}},
        {{"--quality", Optionsart::Wert}},
        {{"--boxes", Optionsart::Wert}},
        {{"--attach", Optionsart::Wert}, &A::Anbau},
        {{"--refpoint", Optionsart::Wert}},
        {{"--stability", Optionsart::Bericht}},
        {{"--layer-steps", Optionsart::Bericht}},
        {{"--friction", Optionsart::Wert}},
        {{"--help", Optionsart::Schalter}},
        {{"--version", Optionsart::Schalter}},
    };
    return e;
}

// Separates files to be written from mere values. --stone and --attach also have a Feld, but they
// are of kind Wert and so do not make a run an output run.
bool IstAusgabe(const Eintrag& e) {
    return e.Option.Art == Optionsart::Ausgabe || e.Option.Art == Optionsart::MehrereDateien;
}

// The option a name or an unambiguous prefix of one names; nothing, with
// the reason in fehler, for an unknown or ambiguous one.
const Eintrag* OptionFinden(const std::string& name, std::string& fehler) {
    std::vector<const Eintrag*> passend;
    for (const Eintrag& e : Eintraege()) {
        // A full name wins at once, even where it begins a longer one: "--csv" is not ambiguous
        // although "--csv-excel" starts with it.
        if (name == e.Option.Name) return &e;
        // The length test keeps a bare "--", as left over from "--=x", from matching the whole
        // table.
        if (name.size() > 2 && std::string(e.Option.Name).rfind(name, 0) == 0) passend.push_back(&e);
    }
    if (passend.size() == 1) return passend[0];
    if (passend.empty()) {
        fehler = "Unbekannte Option " + Zitat(name) + ".";
    } else {
        // Lists the candidates in table order, with commas between them and "oder" before the
        // last. "--sto" names --stone-list, --stock and --stone, giving „--stone-list“, „--stock“
        // oder „--stone“.
        fehler = "Die Option " + Zitat(name) + " ist mehrdeutig; sie kann ";
        for (size_t i = 0; i < passend.size(); ++i)
            fehler += (i == 0 ? "" : i + 1 == passend.size() ? " oder " : ", ") + Zitat(passend[i]->Option.Name);
        fehler += " sein.";
    }
    return nullptr;
}

// Message for a subassembly given as the building in a run with outputs; it shows the call that
// would attach it instead.
std::string BaugruppeAlsBauwerk(const std::string& datei) {
    return Zitat(datei) + " ist eine Baugruppendatei, kein Bauwerk. Eine Baugruppe wird an ein Bauwerk "
           "angebaut: quirlo3d --attach " + datei + " --refpoint X,Y,Z --save NEU.q3d BAUWERK.q3d";
}

// Fills the Aufrufoptionen it refers to, which must outlive it.
struct Leser {
    Aufrufoptionen& o;
    // Full names of the options that took a value. It catches repeats and lets Pruefen name the
    // option the user really gave; Bericht options are not entered.
    std::set<std::string> gesehen;

    // Marks the call as wrong and returns false in every case, so that a check can end with
    // "return Falsch(...)".
    bool Falsch(const std::string& text) {
        o.Art = Startart::Falsch;
        o.Fehler = text;
        return false;
    }

    // Reads a whole number within both bounds, inclusive. The comparison is made in long long,
    // before the cast, so a number beyond int is refused and not cut down. On failure ziel keeps
    // its old value.
    bool Zahl(const std::string& option, const std::string& wert, int kleinste, int groesste, int& ziel) {
        const auto n = Ganzzahl(wert);
        if (!n || *n < kleinste || *n > groesste)
            return Falsch(Zitat(option) + " braucht eine ganze Zahl von " + std::to_string(kleinste) + " bis " +
                          std::to_string(groesste) + ", nicht " + Zitat(wert) + ".");
        ziel = static_cast<int>(*n);
        return true;
    }

    // Takes the value of one option; false after a wrong value.
    bool Setzen(const Eintrag& e, const std::string& wert) {
        const std::string option = e.Option.Name;
        // For --boxes an empty value has a meaning, the empty selection; for the other options it
        // counts as a missing value.
        if (wert.empty() && option != "--boxes") return Falsch("Der Option " + Zitat(option) + " fehlt ihr Wert.");
        // The further files of such an output need names of their own, which a single stream
        // cannot give.
        if (e.Option.Art == Optionsart::MehrereDateien && IstStandardausgabe(wert))
            return Falsch(Zitat(option) + " schreibt mehr als eine Datei und kann daher nicht auf die "
                          "Standardausgabe " + Zitat(StandardausgabePfad) + " gehen.");
        // File names, the stone name and the subassembly are stored as given. What can be checked
        // about them waits for Pruefen, when the other options are known. A value option without a
        // Feld needs a branch below, or its value would be accepted and dropped.
        if (e.Feld) {
            o.*e.Feld = wert;
        } else if (option == "--width" || option == "--height") {
            // Breite and Hoehe have defaults, so this flag is what tells a given size from the
            // preset one.
            o.GroesseGegeben = true;
            return Zahl(option, wert, 1, MaxBildSeite, option == "--width" ? o.Breite : o.Hoehe);
        } else if (option == "--layer") {
            // Only the general limit is checked here, as the building has not been opened yet. The
            // detour over n leaves Lage empty when the value is wrong.
            int n = 0;
            if (!Zahl(option, wert, 1, MaxLagen, n)) return false;
            o.Lage = n;
        } else if (option == "--step-size") {
            o.AnleitungGewaehlt = true;
            return Zahl(option, wert, 1, MaxSchrittgroesse, o.Anleitungswahl.Schrittgroesse);
        } else if (option == "--page-size") {
            o.AnleitungGewaehlt = true;
            const std::string w = Klein(wert);
            if (w != "a4" && w != "letter")
                return Falsch(Zitat(option) + " ist " + Zitat("a4") + " oder " + Zitat("letter") + ", nicht " +
                              Zitat(wert) + ".");
            o.Anleitungswahl.Letter = w == "letter";
        } else if (option == "--refpoint") {
            // The test of k1 is needed because npos + 1 wraps to 0 and the second search would
            // start again at the front. For "100,0,50" k1 is 3 and k2 is 5, which gives "100", "0"
            // and "50".
            const size_t k1 = wert.find(','), k2 = k1 == std::string::npos ? k1 : wert.find(',', k1 + 1);
            std::optional<double> x, y, z;
            // Exactly two commas are accepted. With fewer or more, x, y and z stay empty and the
            // message below follows, so "1,5,2,0" is refused.
            if (k2 != std::string::npos && wert.find(',', k2 + 1) == std::string::npos) {
                x = Kommazahl(wert.substr(0, k1));
                y = Kommazahl(wert.substr(k1 + 1, k2 - k1 - 1));
                z = Kommazahl(wert.substr(k2 + 1));
            }
            if (!x || !y || !z)
                return Falsch(Zitat(option) + " braucht drei Zahlen X,Y,Z in Millimetern mit Punkt als "
                              "Dezimalzeichen, nicht " + Zitat(wert) + ".");
            o.Referenzpunkt = Punkt{*x, *y, *z};
        } else if (option == "--quality") {
            const auto g = FotogueteAusName(wert);
            if (!g)
                return Falsch(Zitat(option) + " braucht " + Zitat("entwurf") + ", " + Zitat("normal") + " oder " +
                              Zitat("hoch") + ", nicht " + Zitat(wert) + ".");
            o.Guete = *g;
        } else if (option == "--friction") {
            const auto mu = Kommazahl(wert);
            // Both ends are allowed: 0 and MaxReibung itself pass.
            if (!mu || *mu < 0 || *mu > MaxReibung)
                return Falsch(Zitat(option) + " braucht eine Reibungszahl von 0 bis " + std::to_string(MaxReibung) +
                              " mit Punkt als Dezimalzeichen, nicht " + Zitat(wert) + ".");
            o.Reibung = *mu;
        } else if (option == "--boxes") {
            std::string fehler;
            // An empty text yields a selection of zeros, not an empty optional. That keeps "no
            // boxes" apart from "--boxes not given", where the file's own selection stays.
            o.Kaesten = KastenwahlLesen(wert, fehler);
            if (!o.Kaesten) return Falsch(fehler);
        }
        return true;
    }

    // Everything that can be wrong with the options together.
    bool Pruefen() {
        if (o.Lage && o.Bild.empty()) return Falsch(Zitat("--layer") + " gilt nur zusammen mit " + Zitat("--image") + ".");
        if (!o.Stein.empty() && o.Stl.empty())
            return Falsch(Zitat("--stone") + " gilt nur zusammen mit " + Zitat("--export-stl") + ".");
        // Comes after the check for --export-stl, so a stone name is looked up only where it would
        // be used.
        if (!o.Stein.empty() && !SteinartVorhanden(o.Stein)) return Falsch(SteinFehltText(o.Stein));
        const bool foto = !o.Foto.empty() || !o.Pov.empty();
        for (const auto& [gegeben, name] : {std::pair{o.Lagenschritte, "--layer-steps"},
                                            std::pair{o.Reibung.has_value(), "--friction"}})
            if (gegeben && !o.Standfestigkeit)
                return Falsch(Zitat(name) + " gilt nur zusammen mit " + Zitat("--stability") + ".");
        // AnleitungGewaehlt can come from three options. --stability-steps takes no value and is
        // missing from gesehen, so it is the one left when the other two were not seen.
        if (o.AnleitungGewaehlt && o.Anleitung.empty())
            return Falsch(Zitat(gesehen.count("--step-size")   ? "--step-size"
                                : gesehen.count("--page-size") ? "--page-size"
                                                               : "--stability-steps") +
                          " gilt nur zusammen mit " +
                          Zitat("--instructions") + ".");
        if (o.GroesseGegeben && o.Bild.empty() && o.Anleitung.empty() && !foto)
            return Falsch(Zitat(gesehen.count("--width") ? "--width" : "--height") + " gilt nur für Bilder (" +
                          Zitat("--image") + ", " + Zitat("--instructions") + ", " + Zitat("--render") + " oder " +
                          Zitat("--export-pov") + ").");
        // Guete alone cannot show whether the option was given, because "normal" is also its
        // default; hence the look into gesehen.
        if (gesehen.count("--quality") && !foto)
            return Falsch(Zitat("--quality") + " gilt nur zusammen mit " + Zitat("--render") + " oder " +
                          Zitat("--export-pov") + ".");
        // "-" counts as PNG in BildformatAusName, so --render may go to standard output.
        if (!o.Foto.empty() && BildformatAusName(o.Foto) != Bildformat::Png)
            return Falsch(Zitat("--render") + " schreibt ein PNG-Bild; sein Name endet auf .png, nicht " +
                          Zitat(o.Foto) + ".");
        // Without an output the window opens. These three options would then have no effect, so
        // they are refused and not silently ignored.
        if (!o.HatAusgabe()) {
            for (const auto& [gegeben, name] : {std::pair{o.Kaesten.has_value(), "--boxes"},
                                                std::pair{!o.Anbau.empty(), "--attach"},
                                                std::pair{o.Referenzpunkt.has_value(), "--refpoint"}})
                if (gegeben)
                    return Falsch(Zitat(name) + " wirkt nur zusammen mit einer Ausgabe wie " + Zitat("--image") +
                                  " oder " + Zitat("--save") + ".");
            return true;
        }
        // Two outputs in one stream could not be told apart.
        std::vector<std::string> aufStandardausgabe;
        // The report has no file name but goes to the same stream, so --stability together with
        // "--csv -" already makes two.
        if (o.Standfestigkeit) aufStandardausgabe.push_back("--stability");
        for (const Eintrag& e : Eintraege())
            if (IstAusgabe(e) && IstStandardausgabe(o.*e.Feld)) aufStandardausgabe.push_back(e.Option.Name);
        if (aufStandardausgabe.size() > 1)
            return Falsch("Nur eine Ausgabe kann auf die Standardausgabe " + Zitat(StandardausgabePfad) +
                          " gehen, nicht " + Zitat(aufStandardausgabe[0]) + " und " + Zitat(aufStandardausgabe[1]) +
                          ".");
        if (!o.Bild.empty()) {
            const auto format = BildformatAusName(o.Bild);
            if (!format)
                return Falsch("Das Bildformat von " + Zitat(o.Bild) + " ist unbekannt: " + Zitat("--image") +
                              " schreibt nach der Endung PNG (.png), JPEG (.jpg, .jpeg) oder WebP (.webp).");
            o.BildFormat = *format;
        }
        if (!o.Anbau.empty() && !o.Referenzpunkt)
            return Falsch(Zitat("--attach") + " braucht den Referenzpunkt " + Zitat("--refpoint X,Y,Z") + ".");
        if (o.Referenzpunkt && o.Anbau.empty())
            return Falsch(Zitat("--refpoint") + " gilt nur zusammen mit " + Zitat("--attach") + ".");
        // Boxes and the stability report need a building whatever the outputs are; the loop adds
        // the outputs that need one, and --attach. "--export-stl a.stl --stone 95a" leaves this
        // false and runs without a file.
        bool brauchtBauwerk = o.Kaesten.has_value() || o.Standfestigkeit;
        for (const Eintrag& e : Eintraege()) {
            // The STL of one stone type comes from the catalog alone.
            const bool nurKatalog = e.Feld == &Aufrufoptionen::Stl && !o.Stein.empty();
            if (e.Feld && !(o.*e.Feld).empty() && e.BrauchtBauwerk && !nurKatalog) brauchtBauwerk = true;
        }
        if (o.Datei.empty() && brauchtBauwerk) return Falsch("Es fehlt die Bauwerksdatei DATEI.q3d.");
        // The only place that sets Ausgeben, reached after every check has passed.
        o.Art = Startart::Ausgeben;
        return true;
    }
};

}  // namespace

// Copies the public part of the table once, in table order, and leaves out the fields and the need
// for a building.
const std::vector<Langoption>& LangeOptionen() {
    static const std::vector<Langoption> optionen = [] {
        std::vector<Langoption> v;
        for (const Eintrag& e : Eintraege()) v.push_back(e.Option);
        return v;
    }();
    return optionen;
}

std::optional<Bildformat> BildformatAusName(const std::string& pfad) {
    // Has to come before the endings, since "-" has none and would otherwise give no format.
    if (IstStandardausgabe(pfad)) return Bildformat::Png;
    const std::string name = Klein(pfad);
    if (EndetAuf(name, ".png")) return Bildformat::Png;
    if (EndetAuf(name, ".jpg") || EndetAuf(name, ".jpeg")) return Bildformat::Jpeg;
    if (EndetAuf(name, ".webp")) return Bildformat::Webp;
    return std::nullopt;
}

// True if at least one output file or the stability report was asked for. It depends only on the
// fields, so it gives the full answer once all arguments have been read.
bool Aufrufoptionen::HatAusgabe() const {
    if (Standfestigkeit) return true;
    for (const Eintrag& e : Eintraege())
        if (IstAusgabe(e) && !(this->*e.Feld).empty()) return true;
    return false;
}

// The first mistake ends the reading, as do --help and --version, so arguments after them are not
// looked at. Since l works on o itself, each return of o carries what l has written.
Aufrufoptionen KommandozeileLesen(const std::vector<std::string>& argumente) {
    Aufrufoptionen o;
    Leser l{o, {}};
    std::vector<std::string> dateien;
    bool nurDateien = false;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // A lone "-" is collected as a file here and refused below with a message of its own. An
        // empty argument counts as a file too.
        if (nurDateien || a.empty() || a[0] != '-' || a == "-") {
            dateien.push_back(a);
            continue;
        }
        if (a == "--") {
            nurDateien = true;
            continue;
        }
        if (a == "-h") {
            o.Art = Startart::Hilfe;
            return o;
        }
        const size_t gleich = a.find('=');
        // Without "=" gleich is npos and substr takes the whole argument.
        const std::string name = a.substr(0, gleich);
        std::string fehler;
        // Only names with two dashes are looked up. For something like "-x" fehler stays empty,
        // and the message is made in the next step.
        const Eintrag* e = a.rfind("--", 0) == 0 ? OptionFinden(name, fehler) : nullptr;
        if (!e) {
            l.Falsch(fehler.empty() ? "Unbekannte Option " + Zitat(name) + "." : fehler);
            return o;
        }
        const std::string option = e->Option.Name;
        // Leaves at once, without Pruefen, so help and version also work beside options that would
        // not fit together.
        if (e->Option.Art == Optionsart::Schalter) {
            if (gleich != std::string::npos) {
                l.Falsch("Die Option " + Zitat(option) + " nimmt keinen Wert.");
                return o;
            }
            o.Art = option == "--help" ? Startart::Hilfe : Startart::Version;
            return o;
        }
        // These only set flags, so repeating one changes nothing and is not an error.
        if (e->Option.Art == Optionsart::Bericht) {
            if (gleich != std::string::npos) {
                l.Falsch("Die Option " + Zitat(option) + " nimmt keinen Wert.");
                return o;
            }
            if (option == "--stability") {
                o.Standfestigkeit = true;
            } else if (option == "--layer-steps") {
                o.Lagenschritte = true;
            } else {
                o.Anleitungswahl.Standfestigkeit = true;
                o.AnleitungGewaehlt = true;
            }
            continue;
        }
        // Uses the full name from the table, so "--instr a.pdf --instructions b.pdf" is recognised
        // as a repeat.
        if (!l.gesehen.insert(option).second) {
            l.Falsch(Zitat(option) + " ist mehrfach angegeben.");
            return o;
        }
        std::string wert;
        if (gleich != std::string::npos) {
            // Only the first "=" separates, so the value may itself contain one.
            wert = a.substr(gleich + 1);
        } else if (i + 1 < argumente.size() && argumente[i + 1].rfind("--", 0) != 0) {
            wert = argumente[++i];
        } else {
            l.Falsch("Der Option " + Zitat(option) + " fehlt ihr Wert.");
            return o;
        }
        if (!l.Setzen(*e, wert)) return o;
    }
    if (dateien.size() > 1) {
        l.Falsch("Nur eine Bauwerksdatei geht, nicht " + Zitat(dateien[0]) + " und " + Zitat(dateien[1]) + ".");
        return o;
    }
    if (!dateien.empty()) o.Datei = dateien[0];
    if (o.Datei == "-") {
        l.Falsch("Das Bauwerk kann nicht von der Standardeingabe " + Zitat("-") +
                 " kommen; es braucht eine Datei DATEI.q3d.");
        return o;
    }
    // Stands before Pruefen so that a subassembly file gets this explanation first, whatever else
    // is wrong with the options.
    if (EndetAuf(Klein(o.Datei), ".b3d")) {
        if (o.HatAusgabe()) {
            l.Falsch(BaugruppeAlsBauwerk(o.Datei));
            return o;
        }
        // The window opens without a building and says why.
        o.Hinweis = Zitat(o.Datei) + " ist eine Baugruppendatei, kein Bauwerk. Eine Baugruppe wird mit "
                    "„Datei“ → „Anbau Baugruppe“ an ein Bauwerk angebaut.";
        // Clears the name so that the window starts without a building; the reason is left in
        // Hinweis.
        o.Datei.clear();
    }
    // The result needs no test, because a failure is already recorded in o.
    l.Pruefen();
    return o;
}

std::optional<Kastenwahl> KastenwahlLesen(const std::string& text, std::string& fehler) {
    // The braces set all counts to zero, which the adding below relies on.
    Kastenwahl anz{};
    size_t anfang = 0;
    // The "<=" lets the last part, or an empty text, have its turn. After it anfang is text.size()
    // + 1 and the loop ends: "K6,2xK6A,NS8" has 12 characters, and anfang goes 0, 3, 9, 13.
    while (anfang <= text.size()) {
        size_t ende = text.find(',', anfang);
        if (ende == std::string::npos) ende = text.size();
        const std::string teil = Beschnitten(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
        // Empty parts are skipped, so a trailing or doubled comma does no harm and an empty text
        // ends as all zeros.
        if (teil.empty()) continue;
        long long n = 1;
        std::string key = teil;
        const size_t x = Klein(teil).find('x');
        // The "x" marks a count only if a whole number stands directly before it; otherwise the
        // whole part is the key. "2xK6A" gives 2 and "K6A", and "2x K6A" does too, but "2 x K6A"
        // is looked up as a key and fails.
        if (x != std::string::npos && x > 0 && Ganzzahl(teil.substr(0, x))) {
            n = *Ganzzahl(teil.substr(0, x));
            key = Beschnitten(teil.substr(x + 1));
        }
        const int b = KastenNummer(key);
        if (b < 0) {
            fehler = "Einen Kasten " + Zitat(key) + " gibt es nicht; die Kästen heißen Strt, K6, K6A, … K34, KGB, "
                     "QFK, MOS, NS6, NS6A, … NS18A.";
            return std::nullopt;
        }
        std::int32_t& ziel = anz[static_cast<size_t>(b)];
        // The limit applies to the sum for one box, not to a single part: in "5xK6,5xK6" the
        // second part would make 10 and is refused, while "5xK6,4xK6" gives 9.
        if (n < 1 || ziel + n > MaxKastenAnzahl) {
            fehler = "Von einem Kasten gehen 1 bis " + std::to_string(MaxKastenAnzahl) + " Stück, nicht " +
                     Zitat(teil) + ".";
            return std::nullopt;
        }
        // The cast loses nothing, as n is at most MaxKastenAnzahl here.
        ziel += static_cast<std::int32_t>(n);
    }
    return anz;
}

// The call patterns repeat the head of Hilfetext word for word, so a change to one belongs in the
// other as well.
std::string Kurzaufruf() {
    return "Aufruf: quirlo3d [DATEI.q3d]\n"
           "        quirlo3d AUSGABE… [OPTION…] DATEI.q3d\n"
           "        quirlo3d --export-catalog KATALOG.obj\n"
           "        quirlo3d --export-stl STEIN.stl --stone NAME\n"
           "Alle Ausgaben und Optionen zeigt „quirlo3d --help“.\n";
}

// One fixed text, not built from Eintraege or the constants. A new option needs its lines here
// too, and numbers such as the 24 stones per step, the 1105 x 817 pixels or the 0.6 for friction
// must be changed by hand when the defaults change.
std::string Hilfetext() {
    return "Aufruf: quirlo3d [DATEI.q3d]\n"
           "        quirlo3d AUSGABE… [OPTION…] DATEI.q3d\n"
           "        quirlo3d --export-catalog KATALOG.obj\n"
           "        quirlo3d --export-stl STEIN.stl --stone NAME\n"
           "\n"
           "Quirlo3D plant Bauwerke aus Quirlosteinen. Ohne Ausgabe öffnet es sein Fenster,\n"
           "mit DATEI.q3d gleich dieses Bauwerk. Mit einer oder mehreren Ausgaben schreibt es\n"
           "die Dateien und endet, ohne ein Fenster zu öffnen; dafür braucht es keine Anzeige.\n"
           "\n"
           "Ausgaben („-“ als Datei: auf die Standardausgabe, für eine Ausgabe je Lauf):\n"
           "  --image BILD.png              die Bauansicht, wie das Programm sie nach dem\n"
           "                                Öffnen zeigt; das Format nach der Endung: .png,\n"
           "                                .jpg, .jpeg oder .webp (auf „-“: PNG)\n"
           "  --instructions ANLEITUNG.pdf  die Bauanleitung: Bauwerk und Teileliste mit Bildern,\n"
           "                                dann je Schritt Teile, Lageplan und das Bauwerk danach\n"
           "  --stone-list LISTE.txt        die Bausteinliste, wie „Textdatei erzeugen“ sie schreibt\n"
           "  --stock VORRAT.vor            den Steinevorrat, wie „Vorrat“ ihn schreibt\n"
           "  --csv LISTE.csv               die Bausteinliste als CSV für Programme und Skripte\n"
           "                                (UTF-8, Komma, Kopfzeile)\n"
           "  --csv-excel LISTE.csv         die Bausteinliste als CSV, wie eine deutsche\n"
           "                                Tabellenkalkulation sie per Doppelklick öffnet\n"
           "                                (Byte-Order-Mark, Semikolon, Dezimalkomma)\n"
           "  --export-obj MODELL.obj       die Steine als Wavefront-OBJ mit MTL-Datei, in mm\n"
           "  --export-catalog KATALOG.obj  alle 270 Steinarten als OBJ, in Katalogreihenfolge\n"
           "  --export-gltf BAU.glb         das Bauwerk als glTF 2.0 (binär), ein Knoten je Stein\n"
           "                                unter einem Knoten je Lage, in Metern\n"
           "  --export-stl DATEI.stl        das Bauwerk als STL für den 3D-Druck, in mm\n"
           "  --stone NAME                  mit --export-stl: nur diese Steinart (z. B. 95a)\n"
           "  --export-html BAU.html        das Bauwerk als eine Webseite: 3D-Ansicht zum\n"
           "                                Drehen, Lage für Lage mit Steinliste, ohne Netz\n"
           "  --render FOTO.png             ein Foto der Bauansicht, mit POV-Ray gerechnet\n"
           "                                (Debian-Paket povray), so gerahmt wie --image\n"
           "  --export-pov SZENE.pov        die Szene dieses Fotos für POV-Ray 3.7\n"
           "  --save NEU.q3d                das Bauwerk neu speichern, wie „Speichern unter“\n"
           "  --stability                   ob das Bauwerk steht, auf die Standardausgabe:\n"
           "                                „steht“ oder „fällt: N“ und je Stein, der fiele\n"
           "                                oder rutschte, „Stein SLOT NAME+FARBE“, der\n"
           "                                schlimmste zuerst\n"
           "\n"
           "Optionen:\n"
           "  --layer N                     mit --image: statt der Bauansicht der Lageplan der\n"
           "                                Lage N (ohne Lagen in der Datei: wie „Übersicht“)\n"
           "  --step-size N                 mit --instructions: höchstens N neue Steine je Schritt\n"
           "                                (sonst 24); größere Lagen werden geteilt\n"
           "  --page-size a4|letter         mit --instructions: Papier A4 (sonst) oder US Letter\n"
           "  --stability-steps             mit --instructions: nach jedem Schritt prüfen, ob der\n"
           "                                Bau steht, und sonst warnen, welche Steine fallen\n"
           "  --width B, --height H         Größe der Bauansicht in Pixeln (sonst 1105 x 817);\n"
           "                                die Ansicht bleibt mittig, der Maßstab bleibt\n"
           "  --quality G                   mit --render, --export-pov: entwurf, normal (so\n"
           "                                ohne die Option) oder hoch\n"
           "  --boxes \"K6,2xK6A,NS8\"        diese Kästen statt der Materialvorgabe der Datei\n"
           "                                (\"\": keine Vorgabe)\n"
           "  --attach TEIL.b3d             zuerst diese Baugruppe anbauen, wie „Anbau Baugruppe“\n"
           "  --refpoint X,Y,Z              der Referenzpunkt für --attach, in Millimetern\n"
           "  --layer-steps                 mit --stability: das Bauwerk nach jeder Lage\n"
           "                                („Lage 3: steht“)\n"
           "  --friction MU                 mit --stability: die Reibungszahl (sonst 0.6)\n"
           "  -h, --help                    diese Hilfe\n"
           "  --version                     Version, Commit und Qt-Version\n"
           "\n"
           "Ein Wert kann auch mit „=“ folgen (--image=bild.png); eine eindeutige Abkürzung\n"
           "steht für die ganze Option (--instr für --instructions); „--“ beendet die Optionen.\n"
           "\n"
           "Beispiele:\n"
           "  quirlo3d Gartenhaus.q3d\n"
           "  quirlo3d --instructions Gartenhaus.pdf Gartenhaus.q3d\n"
           "  quirlo3d --image Dach.jpg --layer 5 Gartenhaus.q3d\n"
           "  quirlo3d --boxes \"K12,K12A\" --stock Vorrat.vor --csv-excel Liste.csv Gartenhaus.q3d\n"
           "  quirlo3d --attach Erker.b3d --refpoint 100,0,50 --save Neu.q3d Gartenhaus.q3d\n"
           "  quirlo3d --csv - Gartenhaus.q3d | cut -d, -f1,3\n"
           "  quirlo3d --stability --layer-steps Gartenhaus.q3d\n"
           "\n"
           "Rückgabewert: 0 erfolgreich, 1 eine Datei ließ sich nicht lesen oder schreiben,\n"
           "2 falscher Aufruf.\n";
}

// Gives three lines: program, commit and Qt. The Qt version of the build is added in brackets only
// if its text differs from that of the running one.
std::string Versionstext(const std::string& qtLaufzeit, const std::string& qtGebaut) {
    return std::string("quirlo3d (Quirlo3D) ") + ProgrammVersion + "\n" + "Commit " + BauCommit + "\n" + "Qt " +
           qtLaufzeit + (qtLaufzeit == qtGebaut ? std::string() : " (gebaut mit Qt " + qtGebaut + ")") + "\n";
}

}  // namespace q3d
