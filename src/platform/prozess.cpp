/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's of the pattern in place,
 * under /tmp if the system's temporary folder cannot be determined; the destructor skips an empty
 * path and ignores removal errors.
 */
#include "platform/prozess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace q3d {

Prozessordner::Prozessordner(const std::string& vorsilbe) {
    std::error_code f;
    const std::filesystem::path basis = std::filesystem::temp_directory_path(f);
    std::string muster = ((f ? std::filesystem::path("/tmp") : basis) / (vorsilbe + "-XXXXXX")).string();
    if (mkdtemp(muster.data()))
        pfad_ = muster;
    else
        fehler_ = std::strerror(errno);
}

Prozessordner::~Prozessordner() {
    if (pfad_.empty()) return;
    std::error_code f;
    std::filesystem::remove_all(pfad_, f);
}

}  // namespace q3d
