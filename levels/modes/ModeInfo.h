#pragma once
// Which way the player plays (career or free ride), whether free ride is unlocked and whether it
// was ever entered: three flags kept in stored settings and read on every access, so every part
// of the game sees the same answer. One instance for the whole run, on "ModeInfoSington".
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

class ModeInfo : public engine::Script {
public:
    static constexpr std::string_view kObjectName = "ModeInfoSington";
    static constexpr std::string_view kFirstTimeSetKey = "FristTime_Set";

    std::string IsFreeMode_PrefsKey = "IsFreeMode";
    std::string FreeModeIsUnLock_PrefsKey = "FreeModeIsUnLock";
    std::string HaveEnteredFreeMode_PrefsKey = "HaveEnteredFreeMode";
    std::string carPosition_X = "carPosition_X", carPosition_Y = "carPosition_Y",
                carPosition_Z = "carPosition_Z";
    std::string carAngle_X = "carAngle_X", carAngle_Y = "carAngle_Y", carAngle_Z = "carAngle_Z";

    // Made on first use and kept across scene loads.
    static ModeInfo* GetSington();

    // A flag is true only when stored as exactly 1; writing stores 1 or 0 at once.
    bool IsFreeMode() const;
    void SetIsFreeMode(bool value);
    bool FreeModeIsUnLock() const;
    void SetFreeModeIsUnLock(bool value);
    bool HaveEnteredFreeMode() const;
    void SetHaveEnteredFreeMode(bool value);

    bool IsInFreeMode() const { return IsFreeMode(); }
    bool UnlockFreeMode() const { return FreeModeIsUnLock(); }  // only reads
    // Unlocked and never entered: worth a hint that free ride is ready.
    bool ShowCanPlayFreeMode() const { return FreeModeIsUnLock() && !HaveEnteredFreeMode(); }
    // The first start resets the three flags once.
    void GameStartSet();
    int NowStarNumber() const { return 0; }
    void StoreCarPosition(const engine::Vector3& position, const engine::Vector3& angle);
    engine::Vector3 oldCarPosition() const;
    engine::Vector3 oldCarAngle() const;

    static bool StoredIntToBool(std::string_view key, int defaultValue = 0);
    static void BoolToStoredInt(std::string_view key, bool value);

    void Start() override { GameStartSet(); }

    static void Describe(engine::TypeBuilder<ModeInfo>& t);

private:
    static inline engine::Ref<ModeInfo> sington;
};
