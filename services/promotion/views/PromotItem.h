#pragma once
// The base of every view that shows one promoted game at a time. A kind says only whether a game
// is ready and which one to show; the base polls (every 30th frame while waiting, on a real-time
// timer while showing), fills the main card and its companions and queues their displays.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/World.h"
#include "engine/serialize/Instantiate.h"
#include "services/promotion/protocol/PromotRecords.h"
#include "services/promotion/views/PromotDetailFillItem.h"

namespace PromotSystem {

class PromotItem : public engine::Script {
public:
    bool waitToShow = true;
    engine::Ref<engine::GameObject> itemRoot;
    float updateBanenrTimeInterval = 60.0f;
    float updateBanenrTimeLeft = 0.0f;
    engine::Ref<PromotDetailFillItem> detailItem;
    std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;

    virtual bool IsPromotInfoReady() { return false; }
    virtual PromotGame GetPromotInfo(const PromotGame& /*cullItem*/) { return nullptr; }

    void Update() override;

    void CheckInfoState();
    void DisplayInfo(const PromotGame& info);
    static void DisplayInfo(PromotDetailFillItem* card, const PromotGame& info);

    // A live view is activated and returned; otherwise the template named as the view type is
    // made, kept across scene loads and activated. Null (logged) when the template is missing
    // or carries no such view.
    template <class T>
    static T* CheckAndCreate(engine::Ref<T>& item) {
        if (!item) {
            engine::GameObject* made = engine::InstantiatePath(T::kTemplateName);
            T* view = made ? made->GetComponentInChildren<T>(true) : nullptr;
            if (!view) {
                if (made) engine::Destroy(made);
                return nullptr;
            }
            item = view;
            engine::DontDestroyOnLoad(view->transform()->root()->gameObject());
        }
        if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
        return item.get();
    }
    template <class T>
    static T* Display(engine::Ref<T>& item) {
        T* view = CheckAndCreate(item);
        if (view) view->CheckInfoState();
        return view;
    }
    template <class T>
    static void Hide(const engine::Ref<T>& item) {
        if (item) item->gameObject()->SetActive(false);
    }
    template <class T>
    static void Destroy(engine::Ref<T>& item) {
        if (item) engine::Destroy(item->transform()->root()->gameObject());
        item = nullptr;
    }

    static void Describe(engine::TypeBuilder<PromotItem>& t);

private:
    // The shown game is no longer one the manager holds (its lists were refreshed).
    bool ShownGameWentAway() const;
};

}  // namespace PromotSystem
