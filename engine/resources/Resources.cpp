/*
 * Finds, loads and shares assets by type and extension-less path. A load checks the path, looks
 * for a live cached asset, then picks the type's loader, resolves the file, runs the loader and
 * stores a weak reference to the result. Root, loaders and cache sit in one registry behind one
 * mutex, which is released while files are searched and decoded. The built-in loaders are put in
 * place before the first load or registration goes ahead.
 */
#include "engine/resources/Resources.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/resources/BuiltinLoaders.h"

#ifndef PARKWAY_RESOURCES_DIR
#define PARKWAY_RESOURCES_DIR "resources"
#endif

namespace engine {
namespace {

// The asset type is erased to void so that one map can hold loaders for every type. The cast back
// in Load is sound because the type_index key is taken from the same T that the loader was
// registered with.
struct Loader {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(std::string_view, const std::filesystem::path&)> load;
};

struct Registry {
    std::mutex mutex;
    std::filesystem::path root = PARKWAY_RESOURCES_DIR;
    std::unordered_map<std::type_index, Loader> loaders;
    // Weak, so an asset nobody holds any more is freed rather than kept for the whole run.
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> cache;
};

// Built on the first call, so it is usable even from another file's static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Takes the lock itself, so the caller must not already hold the mutex.
void RegisterUnlocked(Registry& registry, std::type_index type, std::vector<std::string> extensions,
                      std::function<std::shared_ptr<void>(std::string_view, const std::filesystem::path&)> load) {
    std::lock_guard lock(registry.mutex);
    registry.loaders[type] = Loader{std::move(extensions), std::move(load)};
}

// Built-ins register on first use rather than from static constructors, so no other file's
// static initialisation can run before them; an explicit registration always wins because it
// passes through here first.
thread_local bool registeringBuiltins = false;

void EnsureBuiltins() {
    static std::once_flag once;
    // Without this return, RegisterBuiltinLoaders would re-enter call_once on the same flag and
    // deadlock. The marker is per thread, so other threads still wait in call_once until the
    // built-ins are complete.
    if (registeringBuiltins) return;  // the built-ins' own RegisterLoader calls
    std::call_once(once, [] {
        registeringBuiltins = true;
        RegisterBuiltinLoaders();
        registeringBuiltins = false;
    });
}

bool IsDrivePrefixed(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.root = root;
    // Keys hold relative paths, so an old entry would otherwise answer for a different file under
    // the new root.
    registry.cache.clear();
}

const std::filesystem::path& Resources::Root() { return TheRegistry().root; }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || IsDrivePrefixed(path)) return false;
    // Any ".." is refused, even inside a name such as "a..b", which is stricter than checking
    // whole segments.
    if (path.find("..") != std::string_view::npos || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // An empty segment: a doubled or trailing slash.
    return path.find("//") == std::string_view::npos && path.back() != '/';
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) {
        LogError("Resources: refused path '" + std::string(path) + "' (outside the resource folder)");
        return std::nullopt;
    }
    std::filesystem::path base;
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        base = registry.root / std::string(path);
    }
    for (const std::string& extension : extensions) {
        std::filesystem::path candidate = base;
        // Appends to the file name instead of replacing what follows a dot: "Level/v1.2" with
        // ".json" becomes "Level/v1.2.json".
        candidate += extension;
        std::error_code error;
        // The error_code overload makes an unreadable or absent candidate count as not found
        // instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

void Resources::ClearCache() {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Assets still held elsewhere stay alive, but a later Load creates a second, separate object
    // for the same path.
    registry.cache.clear();
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    EnsureBuiltins();
    if (!IsSafePath(path)) {
        LogError("Resources: refused path '" + std::string(path) + "' (outside the resource folder)");
        return nullptr;
    }
    auto& registry = TheRegistry();
    // The type is part of the key because one path can serve several types: "UI/star" may be
    // cached both as a Texture2D and as a Sprite.
    const auto key = std::make_pair(type, std::string(path));
    Loader loader;
    {
        std::lock_guard lock(registry.mutex);
        if (auto cached = registry.cache.find(key); cached != registry.cache.end()) {
            // An expired entry falls through and is loaded afresh.
            if (auto alive = cached->second.lock()) return alive;
        }
        auto found = registry.loaders.find(type);
        if (found == registry.loaders.end()) {
            LogError("Resources: no loader registered for type '" + std::string(type.name()) + "' (loading '" +
                     std::string(path) + "')");
            return nullptr;
        }
        // Copied so that it stays valid after unlocking, even if another thread replaces the
        // registration.
        loader = found->second;
    }

    // Loaded without the lock: loaders may load other resources (a sprite loads its texture).
    const std::optional<std::filesystem::path> file = Resolve(path, loader.extensions);
    if (!file) {
        LogWarning("Resources: nothing at '" + std::string(path) + "'");
        return nullptr;
    }
    std::shared_ptr<void> loaded = loader.load(path, *file);
    if (!loaded) {
        LogError("Resources: could not load '" + file->string() + "'");
        return nullptr;
    }

    std::lock_guard lock(registry.mutex);
    // Another thread may have loaded the same resource meanwhile; everyone shares the first.
    auto& slot = registry.cache[key];
    // If two threads decoded the same file, the later one drops its own copy here and returns the
    // first.
    if (auto alive = slot.lock()) return alive;
    slot = loaded;
    return loaded;
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader load) {
    EnsureBuiltins();
    RegisterUnlocked(TheRegistry(), type, std::move(extensions), std::move(load));
}

// Fills only what is empty, so values set by a loader survive. "Level/Level1" gives the name
// "Level1", and a path without a slash is used whole.
void Resources::NameAsset(Asset& asset, std::string_view path) {
    if (asset.path.empty()) asset.path = std::string(path);
    if (asset.name.empty()) {
        const size_t slash = path.rfind('/');
        asset.name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }
}

}  // namespace engine
