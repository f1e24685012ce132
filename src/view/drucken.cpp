#include "view/drucken.h"

#include <filesystem>
#include <system_error>

namespace q3d {

int DruckHoehe(int seitenHoehe) { return RundeGeradeInt(seitenHoehe * 0.69 * 0.9); }

void Drucken1Click(Programm& P) {
    Drucker& d = *P.io.drucker;
    // Printed into a file, the building goes beside its other files.
    std::error_code ec;
    const std::filesystem::path pdf = std::filesystem::absolute(P.Titel + ".pdf", ec);
    d.Dateivorschlag(ec ? P.Titel + ".pdf" : pdf.lexically_normal().string());
    if (!d.Dialog()) return;
    // The picture of Bau as it stands: while the layer plan is shown, Bau
    // keeps the last picture of the building view. Proportions are not kept.
    d.SeiteDrucken(P.io.bau->Abbild(), 0, 0, d.SeitenBreite(), DruckHoehe(d.SeitenHoehe()));
}

}  // namespace q3d
