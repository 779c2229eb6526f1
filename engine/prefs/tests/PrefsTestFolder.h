#pragma once
// Helpers of the stored-settings tests: their own temp folder and raw file bytes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/testing/TempFolder.h"

namespace engine::testing {

class PrefsTestFolder : public TempFolder {
public:
    PrefsTestFolder() : TempFolder("prefs") {}
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace engine::testing
