/*
 * Prepares what the view tests run on. PngBytes produces picture bytes, and ServeFile puts such
 * bytes on the fake server while rewriting the game's JSON to match, so it is called before that
 * JSON becomes the server's game list. UiObject creates an object with a RectTransform, UiPart
 * adds one component to such an object, and TestCard uses both to wire a fill item by code,
 * without a prefab.
 */
#pragma once
// Building blocks of the promotion screen tests: every type registered, games whose icons are
// real pictures, and small cards built in code.
#include <gtest/gtest.h>

#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "services/promotion/tests/FakePromotServer.h"
#include "services/promotion/views/PromotDetailFillItem.h"

namespace promot_test {

inline void RegisterAllTypes() {
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    kits::RegisterKitTypes(engine::TypeRegistry::Global());
    RegisterGameTypes(engine::TypeRegistry::Global());
}

// A PNG of the given size in one colour.
inline std::string PngBytes(int w, int h) {
    engine::Texture2D texture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture.SetPixel(x, y, engine::Color(0.2f, 0.5f, 0.9f, 1.0f));
    const auto bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// Replaces the served file of a game's resource of `type` with `bytes` (its digest follows).
inline void ServeFile(FakePromotServer& server, nlohmann::json& game, int type, const std::string& bytes) {
    // Edits the JSON in place. A game with no resource of this type is left as it is, and two
    // resources of the same type would both get the bytes.
    for (auto& resource : game["resources"])
        if (resource["resource_type"] == type) {
            std::lock_guard lock(server.mutex);
            // Files are keyed by the resource's name, so two resources sharing a name would share
            // one file.
            server.files[resource["name"].get<std::string>()] = bytes;
            resource["md5"] = FakePromotServer::Md5(bytes);
            // The size goes out as decimal text, not as a number.
            resource["size"] = std::to_string(bytes.size());
        }
}

inline engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* g = engine::GameObject::Create(name);
    if (parent) g->transform()->SetParent(parent->transform(), false);
    g->AddComponent<engine::RectTransform>();
    return g;
}

template <class T>
T* UiPart(const std::string& name, engine::GameObject* parent) {
    return UiObject(name, parent)->AddComponent<T>();
}

// A card with an icon slot, every text, the rating bar and one free and two paid buttons.
struct TestCard {
    engine::GameObject* root = nullptr;
    PromotSystem::PromotDetailFillItem* card = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* rating = nullptr;
    engine::GameObject* free = nullptr;
    engine::GameObject* buy1 = nullptr;
    engine::GameObject* buy2 = nullptr;

    explicit TestCard(engine::GameObject* parent = nullptr, const std::string& name = "Card") {
        root = UiObject(name, parent);
        // The root stays inactive until the slot, texts and buttons are assigned, so the card
        // first becomes active fully wired.
        root->SetActive(false);
        card = root->AddComponent<PromotSystem::PromotDetailFillItem>();
        icon = UiPart<engine::Image>("Icon", root);
        rating = UiPart<engine::Image>("Rating", root);
        card->imageInfos.push_back({});
        card->imageInfos.back().resourceType = PromotSystem::PromotResourceType::Icon;
        card->imageInfos.back().image = icon;
        card->rating_value = rating;
        card->gameName = UiPart<engine::Text>("Name", root);
        card->rating_ValueText = UiPart<engine::Text>("RatingValue", root);
        card->rating_Count = UiPart<engine::Text>("RatingCount", root);
        card->install = UiPart<engine::Text>("Install", root);
        card->price = UiPart<engine::Text>("Price", root);
        free = UiObject("Free", root);
        buy1 = UiObject("Buy1", root);
        buy2 = UiObject("Buy2", root);
        card->freeDownLoadButtons = {free};
        // Two paid buttons let a test tell "one of them is shown" from "both are shown".
        card->payforDownLoadButtons = {buy1, buy2};
        root->SetActive(true);
    }
};

}  // namespace promot_test
