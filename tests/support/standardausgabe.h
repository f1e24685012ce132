// Standard output caught in a file for the lifetime of the object, so that
// a test can read what the program wrote to "-".
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace q3d::test {

class Standardausgabe {
public:
    Standardausgabe() {
        std::cout.flush();
        std::fflush(stdout);
        pfad_ = (std::filesystem::temp_directory_path() / "q3d-stdout-XXXXXX").string();
        const int fd = mkstemp(pfad_.data());
        alt_ = dup(STDOUT_FILENO);
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
    ~Standardausgabe() {
        Zurueck();
        std::filesystem::remove(pfad_);
    }
    Standardausgabe(const Standardausgabe&) = delete;
    Standardausgabe& operator=(const Standardausgabe&) = delete;

    // Gives standard output back and returns what reached it.
    std::string Text() {
        Zurueck();
        std::ifstream f(pfad_, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

private:
    void Zurueck() {
        if (alt_ < 0) return;
        std::cout.flush();
        std::fflush(stdout);
        dup2(alt_, STDOUT_FILENO);
        close(alt_);
        alt_ = -1;
    }
    std::string pfad_;
    int alt_ = -1;
};

}  // namespace q3d::test
