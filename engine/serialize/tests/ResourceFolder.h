#pragma once
// A throwaway resource folder for one test: files written by relative path, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace engine::testing {

class ResourceFolder {
public:
    ResourceFolder() {
        std::random_device random;
        root_ = std::filesystem::temp_directory_path() /
                ("parkway-templates-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(root_);
    }
    ~ResourceFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

    void Write(const std::string& relativePath, const std::string& text) const {
        std::filesystem::path file = root_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace engine::testing
