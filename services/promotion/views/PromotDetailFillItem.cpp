/*
 * Fills one game card from a game record and keeps its pictures and videos in step with loaders
 * that may finish later. FillInfo stores the game, binds each image and video slot to a loader,
 * rebuilds the resource ids and writes texts, buttons and platform marks once. Update then polls
 * only the slots, so a late download appears without another fill. The click, display and store
 * calls first pass HasReportableGame, so they do nothing for a game the manager no longer holds.
 */
#include "services/promotion/views/PromotDetailFillItem.h"

#include <exception>

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {

namespace {

PromotSystemManagers* Manager() {
    return PromotSystemManagers::Instance();
}

}  // namespace

// A slot without a loader counts as not loaded. A failed loader is handed to the manager together
// with its failReconnectDelay, and the slot stays not loaded until a later poll finds the state
// Success.
bool PromotDetailFillItem::DetailResourceInfo::CheckInfo() {
    if (!infoLoader) return false;
    if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
        if (PromotSystemManagers* m = Manager()) m->StartLoadResourceDatas(infoLoader, m->failReconnectDelay);
        return false;
    }
    return infoLoader->state == PromotResourceInfoLoaderState::Success;
}

// Until the loader succeeds the image keeps the sprite it had, so a template's placeholder stays
// visible during the download.
bool PromotDetailFillItem::ImageInfo::CheckInfo() {
    if (!image || !infoLoader) return false;
    if (!DetailResourceInfo::CheckInfo()) return false;
    std::shared_ptr<engine::Sprite> sprite = infoLoader->GetSprite();
    // This runs on each Update, so the sprite is assigned only when it differs.
    if (image->sprite != sprite) image->sprite = sprite;
    return true;
}

// Turns polling into change events: the path is empty while nothing is loaded, and listeners hear
// only of changes. A new slot first fires with an empty path because hasInited is false, fires
// again when the file path arrives, stays silent on later polls, and fires empty once more after
// ClearInfo drops the loader.
bool PromotDetailFillItem::VideoInfo::CheckInfo(const engine::Object* context) {
    const bool loaded = DetailResourceInfo::CheckInfo();
    nowVideo = loaded ? infoLoader->GetFilePath() : std::string();
    if (nowVideo != preVideo || !hasInited) {
        hasInited = true;
        // Remembered before the call, so a listener that throws is not called again with the same
        // path on the next Update.
        preVideo = nowVideo;
        // Listeners are template bindings and code; one that throws must not stop the card.
        try {
            stateChangeEvent.Invoke(nowVideo);
        } catch (const std::exception& e) {
            PromotDebug::LogError("Invoke VideoStateChageEvent :" + nowVideo + " -> exception :" + e.what(), context);
        }
    }
    return loaded;
}

// The cast is made once and kept in rect_. If the transform is not a RectTransform the result is
// null and the next call tries again.
engine::RectTransform* PromotDetailFillItem::rectTransform() {
    if (!rect_) rect_ = dynamic_cast<engine::RectTransform*>(transform());
    return rect_.get();
}

void PromotDetailFillItem::Update() {
    CheckInfos();
}

// True implies that both the manager and gameInfo are non-null; the three callers rely on this and
// dereference them without a test of their own.
bool PromotDetailFillItem::HasReportableGame() const {
    PromotSystemManagers* m = Manager();
    return gameInfo && m && m->HoldsGame(gameInfo);
}

void PromotDetailFillItem::FillInfo(const PromotGame& info) {
    // Through ReFillInfo the argument is gameInfo itself, so gameInfo must not be reset here
    // before info has been read.
    gameInfo = info;
    if (!info || (info->game_id.empty() && info->name.empty())) {
        PromotDebug::LogError("Null Game Info", this);
        return;
    }
    PromotSystemManagers* m = Manager();
    auto bind = [&](DetailResourceInfo& slot) {
        const PromotResponseBodyResourceInfo* resource = info->GetResource(slot.resourceType, false);
        // A game without a resource of the slot's type, or a missing manager, leaves the slot with
        // a null loader: it reads as not loaded and adds no id.
        slot.infoLoader = m && resource ? m->GetResourceLoader(true, resource) : nullptr;
    };
    for (ImageInfo& slot : imageInfos) bind(slot);
    for (VideoInfo& slot : videoInfos) bind(slot);
    // The ids are read from the loaders, so this must follow the binding. The check after it shows
    // resources that are already loaded at once instead of on the next Update.
    UpdateResourceIds();
    CheckInfos();

    // The rating becomes a share of five for the fill image: 4.5 gives 0.9.
    FillInfo(rating_value.get(), static_cast<float>(info->rating_value / 5.0));
    FillInfo(rating_ValueText.get(), info->GetRatingValueShowString());
    FillInfo(gameName.get(), info->name);
    FillInfo(rating_Count.get(), info->GetRatingCountShowString());
    FillInfo(install.get(), info->GetInstallCountShowString());
    FillInfo(price.get(), info->price);
    SetDownLoadButtons(info->IsFreeDownload());
    // Without a manager the target is Unknown, so only marks listed under Unknown are lit.
    SetPlatformType(platformFlags, m ? m->platform() : PromotPlatformType::Unknown);
    SetRandomShowItems();
}

// Unbinds the game and loaders but leaves texts, sprites, buttons and resource_ids as they are.
// The loaders go before the check, so that each video slot that had a path tells its listeners it
// is now empty.
void PromotDetailFillItem::ClearInfo() {
    gameInfo = nullptr;
    for (ImageInfo& slot : imageInfos) slot.infoLoader = nullptr;
    for (VideoInfo& slot : videoInfos) slot.infoLoader = nullptr;
    CheckInfos();
}

void PromotDetailFillItem::SendClickPromotEvent() {
    if (!HasReportableGame()) return;
    Manager()->AddClickEvent({gameObject()->name, gameInfo->game_id, resource_ids, this});
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
    if (!HasReportableGame()) return;
    Manager()->AddDisplayedEvent({gameObject()->name, gameInfo->game_id, resource_ids, this}, checkSendCondition);
}

void PromotDetailFillItem::OpenPromotItem() {
    if (!HasReportableGame()) return;
    PromotPlatForm::OpenMarketPage(gameInfo->url);
}

void PromotDetailFillItem::UpdateResourceIds() {
    // Emptied in place, not replaced, because the report events carry this same shared list and
    // see the new ids too.
    resource_ids->clear();
    // Image ids come first, then video ids. Slots without a loader are skipped, so a position in
    // the list does not give the slot.
    for (const ImageInfo& slot : imageInfos)
        if (slot.infoLoader) resource_ids->push_back(slot.infoLoader->resourceInfo.resource_id);
    for (const VideoInfo& slot : videoInfos)
        if (slot.infoLoader) resource_ids->push_back(slot.infoLoader->resourceInfo.resource_id);
}

void PromotDetailFillItem::CheckInfos() {
    for (ImageInfo& slot : imageInfos) slot.CheckInfo();
    for (VideoInfo& slot : videoInfos) slot.CheckInfo(this);
}

// Both sets go off before one button is lit, since an earlier fill may have lit another button or
// the other set. With an empty set no button is shown.
void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
    SetActive(payforDownLoadButtons, false);
    SetActive(freeDownLoadButtons, false);
    SetActive(GetRandomButton(isFree ? freeDownLoadButtons : payforDownLoadButtons), true);
}

namespace {
// The remainder keeps the result in 0 to n - 1 whether or not Range includes its upper bound: with
// three items a draw of 250 gives 1. The count must not be zero, which would divide by zero; both
// callers return early on an empty list.
int RandomIndex(size_t count) {
    const int n = static_cast<int>(count);
    return engine::Random::Range(0, n * 100) % n;
}
}  // namespace

// Lights one random entry and turns the others off, with a new draw on each fill, so the same game
// can show a different item next time.
void PromotDetailFillItem::SetRandomShowItems() {
    if (randomShowItems.empty()) return;
    const int picked = RandomIndex(randomShowItems.size());
    for (size_t i = 0; i < randomShowItems.size(); ++i)
        SetActive(randomShowItems[i].get(), static_cast<int>(i) == picked);
}

// The pointer is borrowed from the list. It is null for an empty list, which SetActive ignores.
engine::GameObject* PromotDetailFillItem::GetRandomButton(const std::vector<engine::Ref<engine::GameObject>>& buttons) {
    if (buttons.empty()) return nullptr;
    return buttons[RandomIndex(buttons.size())].get();
}

// Entries are applied in order, so an object listed under two platforms ends in the state set by
// the later entry.
void PromotDetailFillItem::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags,
                                           PromotPlatformType targetType) {
    for (const PromotPlatformTypeFlags& entry : flags) SetActive(entry.platformFlags, entry.platformType == targetType);
}

void PromotDetailFillItem::SetActive(engine::GameObject* item, bool flag) {
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}
void PromotDetailFillItem::SetActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (const auto& item : items) SetActive(item.get(), flag);
}
// Switches the whole game object that carries the component, with everything on it.
void PromotDetailFillItem::SetActive(engine::Component* item, bool flag) {
    if (item) SetActive(item->gameObject(), flag);
}
// Switches only this behaviour; its game object stays active.
void PromotDetailFillItem::SetEnable(engine::Behaviour* item, bool flag) {
    if (item && item->enabled() != flag) item->SetEnabled(flag);
}
void PromotDetailFillItem::SetEnable(const std::vector<engine::Ref<engine::Behaviour>>& items, bool flag) {
    for (const auto& item : items) SetEnable(item.get(), flag);
}
void PromotDetailFillItem::FillInfo(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
// The amount is passed on as given, so the caller has to scale it first.
void PromotDetailFillItem::FillInfo(engine::Image* image, float fillAmount) {
    if (image) image->SetFillAmount(fillAmount);
}

void PromotDetailFillItem::PromotPlatformTypeFlags::Describe(engine::TypeBuilder<PromotPlatformTypeFlags>& t) {
    t.Field("platformType", &PromotPlatformTypeFlags::platformType);
    t.Field("platformFlags", &PromotPlatformTypeFlags::platformFlags);
}
// The loader is left out because FillInfo binds it at run time; the template gives only the
// resource type and the image.
void PromotDetailFillItem::ImageInfo::Describe(engine::TypeBuilder<ImageInfo>& t) {
    t.Field("resourceType", &ImageInfo::resourceType);
    t.Field("image", &ImageInfo::image);
}
// The paths and hasInited are run-time state and are not registered.
void PromotDetailFillItem::VideoInfo::Describe(engine::TypeBuilder<VideoInfo>& t) {
    t.Field("resourceType", &VideoInfo::resourceType);
    t.Field("stateChangeEvent", &VideoInfo::stateChangeEvent);
}

// The registered names are strings of their own, so renaming a member does not change them. The
// game, the resource ids and the cached rect are run-time state and stay out.
void PromotDetailFillItem::Describe(engine::TypeBuilder<PromotDetailFillItem>& t) {
    t.Base<engine::Script>();
    t.Field("onClickEvent", &PromotDetailFillItem::onClickEvent);
    t.Field("platformFlags", &PromotDetailFillItem::platformFlags);
    t.Field("randomShowItems", &PromotDetailFillItem::randomShowItems);
    t.Field("imageInfos", &PromotDetailFillItem::imageInfos);
    t.Field("videoInfos", &PromotDetailFillItem::videoInfos);
    t.Field("rating_value", &PromotDetailFillItem::rating_value);
    t.Field("gameName", &PromotDetailFillItem::gameName);
    t.Field("rating_ValueText", &PromotDetailFillItem::rating_ValueText);
    t.Field("rating_Count", &PromotDetailFillItem::rating_Count);
    t.Field("install", &PromotDetailFillItem::install);
    t.Field("price", &PromotDetailFillItem::price);
    t.Field("payforDownLoadButtons", &PromotDetailFillItem::payforDownLoadButtons);
    t.Field("freeDownLoadButtons", &PromotDetailFillItem::freeDownLoadButtons);
    t.Field("fresFlags", &PromotDetailFillItem::fresFlags);
    t.Method("InvokeClickEvent", &PromotDetailFillItem::InvokeClickEvent);
    t.Method("SendClickPromotEvent", &PromotDetailFillItem::SendClickPromotEvent);
    t.Method("OpenPromotItem", &PromotDetailFillItem::OpenPromotItem);
    t.Method("ReFillInfo", &PromotDetailFillItem::ReFillInfo);
    t.Method("ClearInfo", &PromotDetailFillItem::ClearInfo);
}

}  // namespace PromotSystem
