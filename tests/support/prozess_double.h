// Other programs as a test plays them: which program would be found, what
// was started with which arguments in which folder, and the program's
// output and end sent by the test when it wants.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/prozess.h"

namespace q3d::test {

class ProzesseDouble : public Prozesse {
public:
    std::map<std::string, std::string> vorhanden;  // name -> path
    std::string programm, ordner;
    std::vector<std::string> argumente;
    int gestartet = 0, abgebrochen = 0;
    bool laeuft = false;
    Prozessrueckrufe rueckrufe;
    // What Warten lets the program do before it ends.
    std::function<void(ProzesseDouble&)> beimWarten;

    std::optional<std::string> Finden(const std::string& name) override {
        const auto it = vorhanden.find(name);
        if (it == vorhanden.end()) return std::nullopt;
        return it->second;
    }
    bool Starten(const std::string& p, const std::vector<std::string>& a, const std::string& o,
                 Prozessrueckrufe r) override {
        programm = p;
        argumente = a;
        ordner = o;
        rueckrufe = std::move(r);
        laeuft = true;
        ++gestartet;
        return true;
    }
    void Abbrechen() override {
        if (laeuft) ++abgebrochen;
        laeuft = false;
        rueckrufe = {};
    }
    void Warten() override {
        if (beimWarten && laeuft) beimWarten(*this);
    }
    bool Laeuft() const override { return laeuft; }

    // The program prints, or ends with the code.
    void Drucken(const std::string& text) { rueckrufe.Ausgabe(text); }
    void Enden(int code) {
        laeuft = false;
        auto ende = rueckrufe.Ende;
        rueckrufe = {};
        ende(code);
    }
};

}  // namespace q3d::test
