// The ports of a run without a window: messages go to a stream (standard
// error), there is nobody to choose a file or answer a dialog, no printer,
// no timer, no clipboard. The canvases and the outputs come from the caller.
#pragma once

#include <ostream>

#include "platform/anschluesse.h"

namespace q3d {

// Every message and error is written as one line "quirlo3d: text". There is
// nobody to ask, so a question is answered Yes: a run goes on as the user
// who asked for it wants.
class KonsolenMeldungen final : public Meldungen {
public:
    explicit KonsolenMeldungen(std::ostream& aus) : aus_(aus) {}
    void Meldung(const std::string& text) override;
    bool Frage(const std::string& text) override;
    void Fehler(const std::string& text) override;

private:
    std::ostream& aus_;
};

class Kopflos {
public:
    explicit Kopflos(std::ostream& meldungen) : meldungen_(meldungen) {}
    // The ports, with the given canvases and outputs.
    Ports Anschluesse(Leinwand* bau, Leinwand* model, Leinwand* lageplan, Bildausgabe* bilder, Dokument* dokument);
    KonsolenMeldungen& Meldungen() { return meldungen_; }

private:
    struct KeineWahl final : Dateiwahl {
        std::optional<std::string> Oeffnen(const Dateifilter&) override { return std::nullopt; }
        std::optional<std::string> Speichern(const Dateifilter&) override { return std::nullopt; }
    };
    struct KeinDrucker final : Drucker {
        bool Dialog() override { return false; }
        int SeitenBreite() const override { return 0; }
        int SeitenHoehe() const override { return 0; }
        bool SeiteDrucken(const Rasterbild&, int, int, int, int) override { return false; }
    };
    struct KeinZeitgeber final : Zeitgeber {
        void Ein(bool) override {}
        bool IstEin() const override { return false; }
    };
    struct KeineAblage final : Zwischenablage {
        std::optional<std::vector<std::uint8_t>> Metafile() override { return std::nullopt; }
    };
    struct KeineFormulare final : Formulare {
        void ModalZeigen(const std::string&) override {}
    };

    KonsolenMeldungen meldungen_;
    KeineWahl wahl_;
    KeinDrucker drucker_;
    KeinZeitgeber zeitgeber_;
    OhneFortschritt fortschritt_;
    KeineAblage ablage_;
    KeineFormulare formulare_;
};

}  // namespace q3d
