/*
 * Carries one resource from received bytes to a usable picture or file path, with the state field
 * deciding what each getter may do. SetData is the gate: bytes whose digest matches are kept,
 * saved through PromotCache and marked Success, and GetSprite and GetFilePath make new results
 * only in that state. The list helpers treat two loaders with the same resource_id as one
 * resource, whichever objects they are.
 */
#include "services/promotion/cache/PromotResourceInfoLoader.h"

#include <exception>

#include "engine/crypto/Digest.h"
#include "engine/math/Rect.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {

const char* EnumName(PromotResourceInfoLoaderState state) {
    switch (state) {
        case PromotResourceInfoLoaderState::None:
            return "None";
        case PromotResourceInfoLoaderState::InRequesting:
            return "InRequesting";
        case PromotResourceInfoLoaderState::Success:
            return "Success";
        case PromotResourceInfoLoaderState::Failed:
            return "Failed";
        case PromotResourceInfoLoaderState::DelayInRequesting:
            return "DelayInRequesting";
    }
    return "None";
}

std::string PromotResourceInfoLoader::ToString() const {
    return "(" + resourceInfo.resource_id + "," + EnumName(state) + ")";
}

// Everything made from the old record goes with it, so a loader reused for another resource can't
// hand out the earlier picture or path.
void PromotResourceInfoLoader::ResetInfo(PromotResponseBodyResourceInfo info) {
    data_.clear();
    _sprite.reset();
    _filePath.clear();
    resourceInfo = std::move(info);
    state = PromotResourceInfoLoaderState::None;
    failCount = 0;
    retryNotBefore = 0.0;
}

std::string PromotResourceInfoLoader::CacheFileName() const {
    return PromotCache::CacheFileName(resourceInfo);
}

// An empty name is turned away before the cache is asked, since a record can clean down to nothing
// usable.
std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    const std::string name = CacheFileName();
    return name.empty() ? std::string() : PromotCache::CheckCachesDirFileExitPath(name);
}

bool PromotResourceInfoLoader::CheckMd5(const std::vector<std::uint8_t>& bytes,
                                        const std::string& fileMd5Value) {
    // The comparison is exact text, so the record's digest must use the same hex letter case as
    // Md5Hex gives.
    const std::string computed = engine::Md5Hex(bytes);
    if (computed == fileMd5Value) return true;
    PromotDebug::LogError("FileMD5:" + fileMd5Value + ", current md5 " + computed);
    return false;
}

void PromotResourceInfoLoader::SetData(std::vector<std::uint8_t> bytes) {
    // A record without an md5 is refused too: there is nothing to check the bytes against.
    if (!bytes.empty() && !resourceInfo.md5.empty() && CheckMd5(bytes, resourceInfo.md5)) {
        data_ = std::move(bytes);
        const std::string name = CacheFileName();
        // Success doesn't depend on the save: with no usable file name the path stays empty, while
        // the bytes in data_ still serve GetSprite.
        _filePath = name.empty() ? std::string() : PromotCache::SaveFileToCachesDir(name, data_, false);
        state = PromotResourceInfoLoaderState::Success;
        failCount = 0;
        return;
    }
    PromotDebug::LogError("Error Data File MD5" + resourceInfo.ToString());
    data_.clear();
    state = PromotResourceInfoLoaderState::Failed;
}

void PromotResourceInfoLoader::Fail(const std::string& reason) {
    PromotDebug::LogError(resourceInfo.url + "except :" + reason);
    data_.clear();
    _sprite.reset();
    state = PromotResourceInfoLoaderState::Failed;
}

std::shared_ptr<engine::Sprite> PromotResourceInfoLoader::GetSprite() {
    if (_sprite || state != PromotResourceInfoLoaderState::Success) return _sprite;
    if (data_.empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return nullptr;
    }
    std::string error;
    auto image = engine::image_codec::Decode(data_, kMaxImageSide, kMaxImagePixels, &error);
    // Fail moves the state to Failed, so later calls return at the first check instead of decoding
    // the same bad bytes again.
    if (!image) {
        Fail(error);
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>();
    texture->width = image->width;
    texture->height = image->height;
    texture->pixels = std::move(image->pixels);
    _sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)));
    if (!_sprite) Fail("picture not made");
    return _sprite;
}

std::string PromotResourceInfoLoader::GetFilePath() {
    if (!_filePath.empty() || state != PromotResourceInfoLoaderState::Success) return _filePath;
    if (data_.empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return {};
    }
    // An empty answer isn't final: while the path stays empty, each call looks in the cache folder
    // again.
    _filePath = GetCachesDirFilePath();
    return _filePath;
}

int PromotResourceInfoLoader::IndexOf(const PromotLoaderList& list,
                                      const PromotResponseBodyResourceInfo& info) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->resourceInfo.resource_id == info.resource_id) return static_cast<int>(i);
    return -1;
}

int PromotResourceInfoLoader::IndexOf(const PromotLoaderList& list, const PromotLoader& loader) {
    return loader ? IndexOf(list, loader->resourceInfo) : -1;
}

bool PromotResourceInfoLoader::Contains(const PromotLoaderList& list, const PromotLoader& loader) {
    return IndexOf(list, loader) >= 0;
}

void PromotResourceInfoLoader::AddWithCheck(PromotLoaderList& list, const PromotLoader& loader) {
    if (loader && !Contains(list, loader)) list.push_back(loader);
}

// Takes out the first entry with the loader's resource_id, which may be a different object from
// the one passed.
bool PromotResourceInfoLoader::RemoveWithCheck(PromotLoaderList& list, const PromotLoader& loader) {
    const int index = IndexOf(list, loader);
    if (index < 0) return false;
    list.erase(list.begin() + index);
    return true;
}

// Makes an empty group on the first request for a type. The reference points into the vector, so a
// later call that adds a group can move the storage and leave it dangling; use it before asking
// for another type.
PromotLoaderList& PromotResourceInfoLoaderArray::GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                                            PromotResourceType type) {
    for (auto& group : list)
        if (group.resourceType == type) return group.loaders;
    list.push_back(PromotResourceInfoLoaderArray{type, {}});
    return list.back().loaders;
}

}  // namespace PromotSystem
