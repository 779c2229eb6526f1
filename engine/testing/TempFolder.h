#pragma once
// A folder of a test's own under the system temp folder, removed with everything in it when the
// test ends. The name is unique (mkdtemp) and carries the process id and a label, so parallel and
// repeated runs never share a folder and a leftover points at its test.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::testing {

class TempFolder {
public:
    explicit TempFolder(std::string_view label = "test") {
        std::string pattern = (std::filesystem::temp_directory_path() /
                               ("parkway-" + std::string(label) + "-" + std::to_string(getpid()) + "-XXXXXX"))
                                  .string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder from " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
