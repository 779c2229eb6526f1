#pragma once
// Pays coins with a visible effect: a "+amount" label that flies to its anchor and rolling numbers
// on a reward panel (the level's reward, the total, the multiplier), then hides the rewarded-ad
// button that paid. The coins are credited and stored the moment the reward is granted; the label
// and the rolls only animate what is already paid, so leaving the scene mid-roll loses nothing.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

class GetRewardAnim;

class RewardResponses : public engine::Script {
public:
    engine::Ref<engine::GameObject> cashAnim;  // carries the flying label
    engine::Ref<engine::Text> cashAnimText;
    engine::Ref<engine::Text> TargetText;       // the panel's reward, a plain integer
    engine::Ref<engine::Text> TargetTotalText;  // the panel's total, a plain integer
    engine::Ref<engine::Text> TargetMultiText;  // one leading character, then an integer ("x1")

    void Start() override;

    void CoinReward(int coin);
    // Pays `pesent` of the panel's reward number.
    void CoinRewardWithAnim(float pesent);
    // Pays a fixed amount; the multiplier is left as it reads.
    void CoinCountRewardWithAnim(int targetReward);
    void ToggleWatchAdButton();
    static engine::Routine DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                  std::function<void()> callback);

    // Adds `coin` to the player's coins and stores them; the coins after the credit.
    static int Credit(int coin);
    // The integer a panel text holds, or none (logged) when it holds something else.
    static std::optional<int> IntegerIn(std::string_view text, const engine::Object* context);

    static void Describe(engine::TypeBuilder<RewardResponses>& t);

protected:
    GetRewardAnim* Label() const;
    // Calls `then` once the label has flown (real time), while this component lives.
    void AfterLabel(GetRewardAnim* label, std::function<void()> then);

private:
    void CountReward(int reward, int paid, std::optional<float> share);
};
