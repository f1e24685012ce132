// Replays a fuzzing corpus without libFuzzer: every file named, and every
// file in every folder named, goes once through the fuzz target. Built with
// any compiler; with the sanitizers on, a fault in a reader shows here as in
// the fuzzer. Folders that do not exist are passed over (the corpus the
// fuzzer gathers exists only after a `make fuzz`).
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const fs::path p = argv[i];
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else if (fs::is_regular_file(p, ec)) {
            dateien.push_back(p);
        }
    }
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& d : dateien) {
        std::ifstream ein(d, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    // The fuzz target's scratch folder (named as it names it).
    std::error_code ec;
    fs::remove_all(fs::temp_directory_path() / ("q3d-fuzz-" + std::to_string(::getpid())), ec);
    std::cout << dateien.size() << " Eingaben abgespielt\n";
    return dateien.empty() ? 1 : 0;
}
