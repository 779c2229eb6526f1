#pragma once
// The corner mini-map of the driving scene: markers (`MiniMapPoint`) and tiles (`MiniMapKuai`)
// over a content rectangle that scrolls and turns with the player; markers that leave the window
// stick to its edge. A tap opens a larger, draggable, north-up map (optionally pausing the game);
// the close button shrinks it back and lets time run again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class Button;
class Outline;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
class MiniMapKuai;
class MiniMapPoint;

class MiniMap : public engine::Script, public engine::IPointerDownHandler {
public:
    static inline engine::Ref<MiniMap> single;

    engine::Ref<engine::RectTransform> map;     // scrolls; markers and tiles are its children
    engine::Ref<engine::RectTransform> center;  // turns with the player
    std::vector<engine::Ref<engine::Transform>> limits;  // window edges: top, bottom, left, right
    std::vector<engine::Ref<MiniMapPoint>> points;
    float scale = 1.0f;
    engine::Vector2 centeroffset;
    bool followPlayer = false;
    bool isAngleFollowPlayer = false;
    bool useRange = false;
    float range = 1.0f;
    bool setTimeScale = false;
    engine::Ref<engine::ScrollRect> drager;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Outline> outline;  // optional template of the markers' outline
    bool isOpen = false;
    engine::Vector2 oldPos;
    engine::Vector2 oldSize;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void AddPoint(MiniMapPoint* p);
    void RemovePoint(MiniMapPoint* p);
    void AddMapKuai(MiniMapKuai* k);
    void OpenBigMap();
    void CloseBigMap();

    static void Describe(engine::TypeBuilder<MiniMap>& t);

private:
    // Everything besides the point itself that decides where a marker goes; a change of any of
    // it places every marker again.
    struct View {
        float scale = 0.0f;
        engine::Vector2 centeroffset;
        bool useRange = false, followPlayer = false, isAngleFollowPlayer = false;
        float range = 0.0f;
        bool hasCenter = false, hasWindow = false;
        engine::Vector3 centerAt;
        float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;  // the window's edges
        bool SameAs(const View& o) const;
    };
    View CurrentView() const;

    void PlaceMarker(MiniMapPoint& p);
    void ResetView();

    View view_;
    unsigned long long viewNumber_ = 1;
    // The centre's turn as the player's marker last set it, so a still player sets nothing.
    float centerHeading_ = 0.0f;
    engine::Quaternion centerTurn_;
    bool centerTurned_ = false;
};
