// The chosen mode and the free-ride flags over stored settings.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "levels/modes/ModeInfo.h"

namespace {

// Drives the one ModeInfo object through stored settings. A flag reads as set only for a stored 1,
// so 2 and -1 count as unset just as 0 does. The first step records FristTime_Set and clears the
// free-ride flags stored before it.
TEST(ModeInfoTest, AFlagIsSetOnlyWhenStoredAsExactlyOneAndTheFirstStartResetsOnce) {
    engine::TestWorld tw;
    for (int stored : {1, 2, -1, 0}) {
        engine::Prefs::SetInt("FreeModeIsUnLock", stored);
        EXPECT_EQ(ModeInfo::GetSington()->UnlockFreeMode(), stored == 1) << stored;
    }
    engine::Prefs::SetInt("IsFreeMode", 1);
    engine::Prefs::SetInt("FreeModeIsUnLock", 1);
    ModeInfo* mode = ModeInfo::GetSington();
    EXPECT_EQ(mode, ModeInfo::GetSington());
    EXPECT_EQ(mode->gameObject()->name, "ModeInfoSington");
    tw.Step();  // it starts: the first-start reset
    EXPECT_EQ(engine::Prefs::GetInt("FristTime_Set", 0), 1);
    EXPECT_FALSE(mode->IsFreeMode());
    EXPECT_FALSE(mode->ShowCanPlayFreeMode());
    mode->SetFreeModeIsUnLock(true);
    EXPECT_TRUE(mode->ShowCanPlayFreeMode());
    mode->SetHaveEnteredFreeMode(true);
    EXPECT_FALSE(mode->ShowCanPlayFreeMode());
    // FristTime_Set is 1 by now, so this second call must leave the unlock made above in place.
    mode->GameStartSet();  // not the first start any more
    EXPECT_TRUE(mode->FreeModeIsUnLock());
}

}  // namespace
