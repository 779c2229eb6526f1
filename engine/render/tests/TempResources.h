#pragma once
// A throw-away resource folder for loader tests; removed again afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/files/Files.h"

namespace engine::testing {

class TempResources {
public:
    TempResources() {
        std::string pattern = (std::filesystem::temp_directory_path() / "parkway-render-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root_ = pattern;
    }
    ~TempResources() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const std::filesystem::path& root() const { return root_; }

    void Write(const std::string& relative, std::string_view text) const {
        Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        ASSERT_TRUE(files::CreateDirectories((root_ / relative).parent_path()));
        ASSERT_TRUE(files::WriteAllBytes(root_ / relative, bytes));
    }

private:
    std::filesystem::path root_;
};

}  // namespace engine::testing
