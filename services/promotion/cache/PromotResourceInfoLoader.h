#pragma once
// One downloadable promotion resource: its record, its load state, the bytes once their MD5 digest
// matched, the picture made from them on first request and the cached file's path.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/promotion/protocol/PromotRecords.h"

namespace engine {
class Sprite;
}

namespace PromotSystem {

enum class PromotResourceInfoLoaderState {
    None = 0,
    InRequesting = 1,
    Success = 2,
    Failed = 3,
    DelayInRequesting = 4
};
const char* EnumName(PromotResourceInfoLoaderState state);

class PromotResourceInfoLoader;
using PromotLoader = std::shared_ptr<PromotResourceInfoLoader>;
using PromotLoaderList = std::vector<PromotLoader>;

class PromotResourceInfoLoader {
public:
    // Pictures are decoded only up to this size; larger ones fail the resource.
    static constexpr int kMaxImageSide = 4096;
    static constexpr std::int64_t kMaxImagePixels = std::int64_t{4096} * 4096;

    explicit PromotResourceInfoLoader(PromotResponseBodyResourceInfo info) : resourceInfo(std::move(info)) {}

    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
    PromotResponseBodyResourceInfo resourceInfo;

    // Failures in a row, and the real time before which asking again does nothing, so a resource
    // that keeps failing is fetched ever more rarely instead of on every readiness check.
    int failCount = 0;
    double retryNotBefore = 0.0;

    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
    std::string ToString() const;
    void ResetInfo(PromotResponseBodyResourceInfo info);

    // The cache file name (cleaned) and, when that file exists, its full path.
    std::string CacheFileName() const;
    std::string GetCachesDirFilePath() const;

    // Accepts the bytes when their digest matches the record's md5: keeps them, saves them to the
    // cache (an existing file is not rewritten) and enters Success; otherwise Failed.
    void SetData(std::vector<std::uint8_t> bytes);
    static bool CheckMd5(const std::vector<std::uint8_t>& bytes, const std::string& fileMd5Value);

    std::shared_ptr<engine::Sprite> GetSprite();
    std::string GetFilePath();
    const std::vector<std::uint8_t>& data() const { return data_; }

    // List helpers; loaders match by their record's resource_id.
    static int IndexOf(const PromotLoaderList& list, const PromotLoader& loader);
    static int IndexOf(const PromotLoaderList& list, const PromotResponseBodyResourceInfo& info);
    static bool Contains(const PromotLoaderList& list, const PromotLoader& loader);
    static void AddWithCheck(PromotLoaderList& list, const PromotLoader& loader);
    static bool RemoveWithCheck(PromotLoaderList& list, const PromotLoader& loader);

private:
    void Fail(const std::string& reason);

    std::vector<std::uint8_t> data_;
    std::shared_ptr<engine::Sprite> _sprite;
    std::string _filePath;
};

// The loaders of one resource type.
struct PromotResourceInfoLoaderArray {
    PromotResourceType resourceType = PromotResourceType::Icon;
    PromotLoaderList loaders;

    static PromotLoaderList& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                        PromotResourceType type);
};

}  // namespace PromotSystem
