/*
 * Spins a weapon pickup and, at the first touch from the crowd layer, runs TakeUp once; _taken
 * shuts out later touches. TakeUp works with two numbers: num goes to the store and, read back,
 * picks the hit increment, while the number WeaponFromName returns goes to PropAms and
 * SetPlayerNum. The game, level, audio and ads managers may each be null, and then only their own
 * step is skipped.
 */
#include "track/AmsProp.h"

#include <charconv>
#include <string>

#include "ads/AdsManger.h"
#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(AmsProp);

namespace {

constexpr int CrowdLayer = 19;
// Pickups numbered up to 8 also bring the character of that number.
constexpr int LastCharacterProp = 8;

}  // namespace

// An empty result means no increment is known, and TakeUp then leaves the level's AttackNum as it
// was.
std::optional<float> AmsProp::AttackNumFor(int weapon) {
    switch (weapon) {
        case 0:
        case 1:
        case 2: return 0.04f;
        case 3: return 0.08f;
        case 4: return 0.12f;
        case 5: return 0.1f;
        case 6: return 0.06f;
        case 7: return 0.12f;
        default: return std::nullopt;
    }
}

void AmsProp::FixedUpdate() {
    GetTransform().Rotate(Vector3{0, 1, 0}, TurnDegreesPerSecond * Time::DeltaTime(), Space::Self);
}

void AmsProp::OnTriggerEnter(Collider& other) {
    if (other.GetGameObject().Layer() != CrowdLayer || _taken) return;
    _taken = true;
    TakeUp();
}

void AmsProp::TakeUp() {
    GameManger* game = GameManger::Instance();
    // The range test guards only the lookup for this log line; num is stored below even when it is
    // out of range.
    if (game && num >= 0 && num < int(game->AttackNum.size()))
        Log::Debug(Log::Str(game->AttackNum[size_t(num)], "更换武器"));
    GameDataManager::SetInt(StoreKey, num);
    int weapon = WeaponFromName();
    if (game) {
        game->IsPropAms = true;
        game->PropAms = weapon;
    }
    // Reads back num, not the number from the name: an object named "5" with num 3 sets PropAms to
    // 5 but gets the increment of weapon 3, 0.08.
    int stored = GameDataManager::GetInt(StoreKey);
    LevelManger* level = LevelManger::Instance();
    if (std::optional<float> increment = AttackNumFor(stored)) {
        if (level) level->AttackNum = *increment;
        Log::Debug(Log::Str(stored, "攻击"));
    }
    if (level) level->UPdateAmsSkin(1);
    if (AudioManager* audio = AudioManager::Instance()) audio->GetGunAudioClick();
    if (weapon <= LastCharacterProp)
        if (AdsManger* ads = AdsManger::Instance()) ads->SetPlayerNum(weapon);
    Destroy(GetGameObject());
}

int AmsProp::WeaponFromName() const {
    const std::string& name = GetGameObject().Name();
    int weapon = 0;
    // The whole name must be digits: "3" gives 3, while "3 (1)" stops at the space and an empty
    // name fails, so both fall back to num.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), weapon);
    // A negative number is no weapon: every list of weapons would be looked up at it.
    if (error == std::errc() && end == name.data() + name.size() && weapon >= 0) return weapon;
    Log::Warning(Log::Str("AmsProp on ", name, ": a weapon pickup is named by its weapon number (\"3\"); ",
                          "it gives its own weapon ", num, " instead"));
    return num;
}

void AmsProp::Describe(FieldVisitor& v) {
    v("num", num);
}
