#pragma once
// A throwaway resource folder for one test: files written by relative path, removed afterwards.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/testing/TempFolder.h"

namespace engine::testing {

class ResourceFolder : public TempFolder {
public:
    ResourceFolder() : TempFolder("templates") {}

    const std::filesystem::path& root() const { return Path(); }

    void Write(const std::string& relativePath, const std::string& text) const {
        std::filesystem::path file = root() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

}  // namespace engine::testing
