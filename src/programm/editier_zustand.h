// Editing state beyond the building itself: the group transform, the
// remembered values of the two dialogs and the click machine of the views.
#pragma once

#include <array>
#include <cstdint>

#include "catalog/vektor.h"

namespace q3d {

// Modes of the rotation dialog (index of the remembered angles).
inline constexpr int DrehenStein = 0;
inline constexpr int DrehenGruppe = 1;
// Modes of the distance dialog (index of the remembered distances and of "vk").
inline constexpr int DistVerschieben = 0;
inline constexpr int DistKopieren = 1;

// States of the long-press timing (KlickZustand).
enum Klick : std::int32_t {
    KlickRuhe = 0,
    KlickBau = 1,        // left held on Bau, before the first tick
    KlickModel = 2,      // left held on Model
    KlickLageplan = 3,   // left held on the layer plan
    KlickBauMarke = 4,   // Bau: the mark was toggled
    KlickBauWarten = 5,  // Bau: next tick deletes the marked stones
    KlickPlanErst = 6,   // layer plan: after the first action
    KlickPlanWarten = 7, // layer plan: next tick runs the second action
};

struct EditierZustand {
    // The transform that the next copy or move of the marked group applies.
    Matrix GruppenMatrix = Einheit;

    // Rotation dialog: mode and the angles last used per mode, in degrees.
    std::uint8_t DrehModus = DrehenStein;
    std::array<double, 2> WinkelX{};
    std::array<double, 2> WinkelY{};
    std::array<double, 2> WinkelZ{};

    // Distance dialog: mode and the distances last used per mode, in mm.
    std::int32_t DistModus = DistVerschieben;
    std::array<double, 2> DistX{};
    std::array<double, 2> DistY{};
    std::array<double, 2> DistZ{};

    // Long-press timing of the views.
    std::int32_t KlickZustand = KlickRuhe;
    std::int32_t KlickPunktX = 0;
    std::int32_t KlickPunktY = 0;
};

}  // namespace q3d
