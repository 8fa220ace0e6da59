// A folder of this test process's own under the temporary folder, made on first use and removed
// at exit, so that two runs of the tests on one machine never meet in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#ifndef _WIN32
#include <unistd.h>
#endif

inline const std::filesystem::path& CartellaProva() {
    namespace fs = std::filesystem;
    struct Cartella {
        fs::path dir;
        Cartella() {
#ifdef _WIN32
            std::random_device casuale;
            do dir = fs::path(::testing::TempDir()) / ("velmor-cli-" + std::to_string(casuale()));
            while (!fs::create_directory(dir));
#else
            std::string modello = (fs::path(::testing::TempDir()) / "velmor-cli-XXXXXX").string();
            if (::mkdtemp(modello.data()) == nullptr) std::abort();
            dir = modello;
#endif
        }
        ~Cartella() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    };
    static const Cartella cartella;
    return cartella.dir;
}

// A file name inside it.
inline std::string FileProva(const std::string& nome) { return (CartellaProva() / nome).string(); }
