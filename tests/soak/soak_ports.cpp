#include "soak_ports.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "programm/zahltext.h"

namespace q3d::soak {

bool ZufallsMeldungen::Frage(const std::string& t) {
    gefragt.push_back(t);
    double ja = 0.6;
    if (t == "Das Bauwerk wird verworfen.") ja = jaVerwerfen;
    if (t == "Das aktuelle Bauwerk wird verworfen.") ja = 0.8;
    if (t == "Quirlo3D schließen?") ja = 0.3;
    if (t == "Keine markierten Steine, alles markieren?") ja = 0.5;
    return Chance(z_, ja);
}

namespace {

bool Vorhanden(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(name, ec);
}

}  // namespace

std::optional<std::string> ZufallsDateiwahl::Oeffnen(const Dateifilter& f) {
    if (Chance(z_, 0.1)) return std::nullopt;
    if (f.Erweiterung == "b3d") {
        // Sometimes a file that is not there: the error box, nothing else.
        const std::string& n = GruppenNamen[static_cast<size_t>(Wuerfel(z_, static_cast<int>(GruppenNamen.size())))];
        return n;
    }
    std::vector<std::string> da;
    for (const std::string& n : BauwerkNamen)
        if (Vorhanden(n)) da.push_back(n);
    if (da.empty()) return std::nullopt;
    const std::string& n = da[static_cast<size_t>(Wuerfel(z_, static_cast<int>(da.size())))];
    if (!Chance(z_, 0.15)) return n;
    // The copy fails in its last line: a stone the catalog does not know,
    // or a number spoilt by a letter.
    std::ifstream ein(n, std::ios::binary);
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (Chance(z_, 0.5) || inhalt.size() < 2)
        inhalt += "  zzz gelb    12.5000    12.5000   -12.5000    12.5000    12.5000    12.5000   -12.5000    12.5000   -12.5000\r\n";
    else
        inhalt.insert(inhalt.size() - 2, "x");
    std::ofstream(KaputtName, std::ios::binary | std::ios::trunc) << inhalt;
    return std::string(KaputtName);
}

std::optional<std::string> ZufallsDateiwahl::Speichern(const Dateifilter& f) {
    if (Chance(z_, 0.1)) return std::nullopt;
    // The exports (glTF, STL, the web page) are saved as their own kind of
    // file, as a user does, not over a building.
    if (f.Erweiterung != "b3d" && f.Erweiterung != "q3d" && f.Erweiterung != "pdf" && f.Erweiterung != "png")
        return "Export." + f.Erweiterung;
    const auto& namen = f.Erweiterung == "b3d" ? GruppenNamen : BauwerkNamen;
    return namen[static_cast<size_t>(Wuerfel(z_, static_cast<int>(namen.size())))];
}

void Dialogbenutzer::ModalZeigen(const std::string& name) {
    Programm& P = *P_;
    Formular& f = name == "Form2" ? P.Form2 : P.Form3;
    // A modal dialog stays until it is closed: a refused "Ausführen" (a
    // field without a number) leaves it open for another try.
    for (int runde = 0; f.Offen && runde < 3; ++runde) Bedienen(f);
    if (f.Offen) {
        if (Element* ende = f.Suchen("Ende")) {
            for (const char* feld : {"XAchse", "YAchse", "ZAchse"}) f[feld].Text = "0";
            ende->BeiKlick(P);
        }
    }
}

void Dialogbenutzer::Bedienen(Formular& f) {
    Programm& P = *P_;
    const char trenner = P.Region.Dezimaltrenner;
    const bool drehen = f.Name == "Form2";
    std::vector<Element*> knoepfe;
    for (Element& e : f.Elemente)
        if (e.Art == Elementart::Knopf && e.BeiKlick && e.Name != "Ausfuehren" && e.Name != "Ende")
            knoepfe.push_back(&e);
    static constexpr std::array<const char*, 3> Felder = {"XAchse", "YAchse", "ZAchse"};
    // Most of the time only one axis, so that a copy does not triple the group.
    for (const char* feld : Felder)
        if (Chance(z_, 0.5)) f[feld].Text = ZahlText(0, 3, trenner);
    const int schritte = 1 + Wuerfel(z_, 3);
    for (int i = 0; i < schritte; ++i) {
        const int art = Wuerfel(z_, 10);
        if (art < 6 && !knoepfe.empty()) {
            knoepfe[static_cast<size_t>(Wuerfel(z_, static_cast<int>(knoepfe.size())))]->BeiKlick(P);
        } else if (art < 9) {
            static constexpr std::array<double, 8> Winkel = {90, -90, 45, 180, 11.25, 30, -22.5, 0};
            static constexpr std::array<double, 8> Strecken = {25, -25, 12.5, 50, 3.125, -6.25, 0.391, 0};
            const double w = drehen ? Winkel[static_cast<size_t>(Wuerfel(z_, 8))]
                                    : Strecken[static_cast<size_t>(Wuerfel(z_, 8))];
            f[Felder[static_cast<size_t>(Wuerfel(z_, 3))]].Text = ZahlText(w, 3, trenner);
        } else {
            f[Felder[static_cast<size_t>(Wuerfel(z_, 3))]].Text = Chance(z_, 0.5) ? "abc" : "";
        }
    }
    f[Chance(z_, 0.8) ? "Ausfuehren" : "Ende"].BeiKlick(P);
}

}  // namespace q3d::soak
