/*
 * Lets a test write files by relative path and then hand the root to whatever loads them.
 */
#pragma once
// A throw-away resource folder for loader tests; removed again afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/Files.h"
#include "engine/testing/TempFolder.h"

namespace engine::testing {

class TempResources : public TempFolder {
public:
    TempResources() : TempFolder("render") {}

    const std::filesystem::path& root() const { return Path(); }

    void Write(const std::string& relative, std::string_view text) const {
        Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Missing parent folders are made first, as the write needs them. A failed ASSERT leaves just
    // this function, so the calling test carries on with the failure recorded.
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        ASSERT_TRUE(files::CreateDirectories((root() / relative).parent_path()));
        ASSERT_TRUE(files::WriteAllBytes(root() / relative, bytes));
    }
};

}  // namespace engine::testing
