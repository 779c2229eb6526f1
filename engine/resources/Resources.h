#pragma once
// The resource folder: assets loaded by extension-less path ("Level/Level1"), one loader per
// asset type, results shared while anything holds them.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class Resources {
public:
    // The folder every path is relative to; defaults to the repository's resources/ folder.
    // Changing it drops the cache. Call it at start-up or from a test, not while loading.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // nullptr with a log line for a refused path, a missing file, a file that fails to decode
    // or a type nobody registered a loader for.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
    }

    // Relative, with no "..", no empty segment, no backslash and no drive prefix.
    static bool IsSafePath(std::string_view path);
    // The first existing file root/path + extension, trying the extensions in order.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions);

    // Replaces any loader registered earlier for T, built-in ones included. Assets come back
    // with path and name filled in when the loader left them empty.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(std::string_view path, const std::filesystem::path& file)> load) {
        RegisterErased(std::type_index(typeid(T)), std::move(extensions),
                       [load = std::move(load)](std::string_view path, const std::filesystem::path& file) -> std::shared_ptr<void> {
                           std::shared_ptr<T> loaded = load(path, file);
                           if constexpr (std::is_base_of_v<Asset, T>) {
                               if (loaded) NameAsset(*loaded, path);
                           }
                           return loaded;
                       });
    }

    // Forgets every cached result, so the next Load reads the file again.
    static void ClearCache();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view, const std::filesystem::path&)>;
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader load);
    static void NameAsset(Asset& asset, std::string_view path);
};

}  // namespace engine
