/*
 * Keeps the play mode flags and the car's last stored place in Prefs, with no copy in the object.
 * The flag accessors all go through StoredIntToBool and BoolToStoredInt, so they share one
 * encoding. GetSington makes the single instance on demand, and its Start runs GameStartSet, which
 * writes the defaults once.
 */
#include "levels/modes/ModeInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"

ModeInfo* ModeInfo::GetSington() {
    if (sington) return sington.get();
    engine::GameObject* object = engine::GameObject::Create(std::string(kObjectName));
    engine::DontDestroyOnLoad(object);
    sington = object->AddComponent<ModeInfo>();
    return sington.get();
}

// With a stored 1 this is true; 0, 2 or -1 all read as false. A missing key gives `defaultValue`,
// which is false unless the caller passes 1.
bool ModeInfo::StoredIntToBool(std::string_view key, int defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue) == 1;
}

void ModeInfo::BoolToStoredInt(std::string_view key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
}

bool ModeInfo::IsFreeMode() const {
    return StoredIntToBool(IsFreeMode_PrefsKey);
}
void ModeInfo::SetIsFreeMode(bool value) {
    BoolToStoredInt(IsFreeMode_PrefsKey, value);
}
bool ModeInfo::FreeModeIsUnLock() const {
    return StoredIntToBool(FreeModeIsUnLock_PrefsKey);
}
void ModeInfo::SetFreeModeIsUnLock(bool value) {
    BoolToStoredInt(FreeModeIsUnLock_PrefsKey, value);
}
bool ModeInfo::HaveEnteredFreeMode() const {
    return StoredIntToBool(HaveEnteredFreeMode_PrefsKey);
}
void ModeInfo::SetHaveEnteredFreeMode(bool value) {
    BoolToStoredInt(HaveEnteredFreeMode_PrefsKey, value);
}

// Any marker other than 0 ends this at once, so later starts keep a free ride unlocked since then.
void ModeInfo::GameStartSet() {
    if (engine::Prefs::GetInt(kFirstTimeSetKey, 0) != 0) return;
    // One transaction: a first start is either fully recorded or not at all.
    engine::PrefsTransaction transaction;
    SetIsFreeMode(false);
    SetFreeModeIsUnLock(false);
    SetHaveEnteredFreeMode(false);
    engine::Prefs::SetInt(kFirstTimeSetKey, 1);
}

// Position and angle go under six separate keys, which oldCarPosition and oldCarAngle read back; a
// key changed here must change there too.
void ModeInfo::StoreCarPosition(const engine::Vector3& position, const engine::Vector3& angle) {
    engine::Prefs::SetFloat(carPosition_X, position.x);
    engine::Prefs::SetFloat(carPosition_Y, position.y);
    engine::Prefs::SetFloat(carPosition_Z, position.z);
    engine::Prefs::SetFloat(carAngle_X, angle.x);
    engine::Prefs::SetFloat(carAngle_Y, angle.y);
    engine::Prefs::SetFloat(carAngle_Z, angle.z);
}

// An axis never stored reads as 0, so before the first store this gives (0, 0, 0), the same as a
// car stored at the origin.
engine::Vector3 ModeInfo::oldCarPosition() const {
    return {engine::Prefs::GetFloat(carPosition_X, 0), engine::Prefs::GetFloat(carPosition_Y, 0),
            engine::Prefs::GetFloat(carPosition_Z, 0)};
}

engine::Vector3 ModeInfo::oldCarAngle() const {
    return {engine::Prefs::GetFloat(carAngle_X, 0), engine::Prefs::GetFloat(carAngle_Y, 0),
            engine::Prefs::GetFloat(carAngle_Z, 0)};
}

void ModeInfo::Describe(engine::TypeBuilder<ModeInfo>& t) {
    t.Base<engine::Script>();
    t.Method("GameStartSet", &ModeInfo::GameStartSet);
}
