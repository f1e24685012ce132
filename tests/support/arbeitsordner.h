// A fresh empty working directory for the duration of a test: the program
// writes its files into the working directory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace q3d::test {

class Arbeitsordner {
public:
    Arbeitsordner() : alt_(std::filesystem::current_path()) {
        std::string muster = (std::filesystem::temp_directory_path() / "q3d-test-XXXXXX").string();
        if (!mkdtemp(muster.data())) ADD_FAILURE() << "no temporary directory";
        ordner_ = muster;
        std::filesystem::current_path(ordner_);
    }
    ~Arbeitsordner() {
        std::filesystem::current_path(alt_);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

    const std::filesystem::path& Pfad() const { return ordner_; }

private:
    std::filesystem::path alt_;
    std::filesystem::path ordner_;
};

// The bytes of a file; empty when it cannot be read.
inline std::string DateiBytes(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The names in a folder, hidden ones included, sorted: what a write left
// behind, temporary files too.
inline std::vector<std::string> OrdnerInhalt(const std::filesystem::path& ordner = ".") {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

inline void DateiAnlegen(const std::filesystem::path& pfad, const std::string& bytes) {
    std::ofstream aus(pfad, std::ios::binary);
    aus << bytes;
}

}  // namespace q3d::test
