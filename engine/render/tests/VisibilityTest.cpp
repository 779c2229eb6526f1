#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/render/tests/RenderFixture.h"

using namespace engine;

namespace {

std::vector<std::string> heard;

// Notes the visibility messages its object receives.
class VisibilityProbe : public Script {
public:
    void OnBecameVisible() { heard.push_back(gameObject()->name + " visible"); }
    void OnBecameInvisible() { heard.push_back(gameObject()->name + " invisible"); }
    static void Describe(TypeBuilder<VisibilityProbe>& t) {
        t.Base<Script>();
        t.Method("OnBecameVisible", &VisibilityProbe::OnBecameVisible);
        t.Method("OnBecameInvisible", &VisibilityProbe::OnBecameInvisible);
    }
};

class VisibilityTest : public engine::testing::RenderFixture {
protected:
    VisibilityTest() {
        TypeRegistry::Global().Register<VisibilityProbe>("VisibilityProbe");
        heard.clear();
    }
    MeshRenderer* ProbedCube(const Vector3& at, const std::string& name) {
        MeshRenderer* r = MakeCube(at, name);
        r->gameObject()->AddComponent<VisibilityProbe>();
        return r;
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    using Heard = std::vector<std::string>;
};

TEST_F(VisibilityTest, ObjectsHearWhenTheyEnterAndLeaveEveryView) {
    MakeCamera({0, 0, -10});
    MeshRenderer* ahead = ProbedCube({0, 0, 0}, "ahead");
    MeshRenderer* behind = ProbedCube({0, 0, -20}, "behind");
    tw.Step();
    EXPECT_EQ(Take(), (Heard{"ahead visible"}));
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(behind->isVisible());
    tw.Step();
    EXPECT_TRUE(Take().empty());  // only changes are told

    ahead->transform()->SetPosition({500, 0, 0});
    behind->transform()->SetPosition({0, 0, 5});
    tw.Step();
    EXPECT_EQ(Take(), (Heard{"ahead invisible", "behind visible"}));

    // A second camera that sees it keeps it visible; switching the renderer off hides it at once.
    MakeCamera({500, 0, -10});
    tw.Step();
    EXPECT_EQ(Take(), (Heard{"ahead visible"}));
    ahead->SetEnabled(false);
    EXPECT_EQ(Take(), (Heard{"ahead invisible"}));
}

TEST_F(VisibilityTest, CullingMaskLayerDistancesAndBoundsCount) {
    Camera* camera = MakeCamera({0, 0, -10});
    MeshRenderer* cube = MakeCube({0, 0, 0});
    cube->gameObject()->layer = 8;
    camera->cullingMask = ~(1 << 8);
    tw.Step();
    EXPECT_FALSE(cube->isVisible());
    camera->cullingMask = -1;
    camera->layerCullDistances[8] = 5.0f;  // the cube's near face is 9.5 away
    tw.Step();
    EXPECT_FALSE(cube->isVisible());
    camera->layerCullDistances[8] = 0.0f;
    tw.Step();
    EXPECT_TRUE(cube->isVisible());

    // Just outside the view on the right, the centre is hidden but a big enough box reaches in.
    cube->transform()->SetPosition({12, 0, 0});
    tw.Step();
    EXPECT_FALSE(cube->isVisible());
    cube->transform()->SetLocalScale({8, 1, 1});
    tw.Step();
    EXPECT_TRUE(cube->isVisible());
    EXPECT_TRUE(engine::testing::Near(cube->bounds().size(), {8, 1, 1}));
}

TEST_F(VisibilityTest, StillCamerasStillHearMovedChildrenAndInPlaceChanges) {
    // With no camera change only what moved is tested each frame; what changes in place (a
    // layer) is caught by the sweep within half a second.
    Camera* camera = MakeCamera({0, 0, -10});
    GameObject* holder = GameObject::Create("holder");
    MeshRenderer* child = ProbedCube({0, 0, 0}, "child");
    child->transform()->SetParent(holder->transform(), false);
    std::vector<MeshRenderer*> crowd;
    for (int i = 0; i < 100; ++i) crowd.push_back(MakeCube({3.0f * (i % 10) - 15, 3.0f * (i / 10) - 15, 40}));
    tw.Step();
    EXPECT_EQ(Take(), (Heard{"child visible"}));

    holder->transform()->SetPosition({0, 500, 0});
    tw.Step();
    EXPECT_EQ(Take(), (Heard{"child invisible"}));
    holder->transform()->SetPosition({0, 0, 0});
    tw.Step();
    EXPECT_EQ(Take(), (Heard{"child visible"}));

    child->gameObject()->layer = 8;
    camera->cullingMask = -1;  // unchanged: the views stay the same
    tw.Step(40);
    EXPECT_TRUE(Take().empty()) << "layer 8 is drawn by this camera";
    camera->cullingMask = ~(1 << 8);
    tw.Step();
    EXPECT_EQ(Take(), (Heard{"child invisible"}));
    crowd.back()->gameObject()->layer = 8;
    EXPECT_TRUE(crowd.back()->isVisible());
    tw.Step(40);
    EXPECT_FALSE(crowd.back()->isVisible()) << "an in-place layer change is found by the sweep";
    EXPECT_TRUE(crowd.front()->isVisible());
}

}  // namespace

