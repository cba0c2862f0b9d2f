#pragma once
// The game's own stickman, bullet, label, sound and effect templates (the real assets
// folder) in a bare level: a game controller and a level controller that registered and
// then stay out of the way (disabled, so neither loads or runs a level), the bullets'
// parent, a formation with slots, and a scripted host that records vibration requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PoolControl.h"
#include "crowd/GeneratePos.h"
#include "crowd/PlayerManger.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/host/ScriptedHost.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

class StickmanWorld : public GameFixture {
protected:
    static constexpr const char* Stickman0 = "Velkarn/CharacterSkinS/stickbase_0";

    StickmanWorld() {
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        previousHost = Host::Current();
        Host::SetCurrent(&host);
        audio = &Create("AudioManager").AddComponent<AudioManager>();
        game = &Create("GameManger").AddComponent<GameManger>();
        game->SetEnabled(false);
        game->AttackNum = {0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.1f, 0.11f, 0.12f, 0.13f};
        game->BulletPar = Create("BulletPar").GetTransform();
        GameObject& levelObject = Create("Level");
        level = &levelObject.AddComponent<LevelManger>();
        level->SetEnabled(false);
        GameObject& formationObject = Create("Formation", &levelObject.GetTransform());
        formation = &formationObject.AddComponent<GeneratePos>();
        formation->ParentObj = formationObject.GetTransform();
    }
    ~StickmanWorld() override { Host::SetCurrent(previousHost); }

    using GameFixture::Create;
    GameObject& Create(const std::string& name, Transform* parent) {
        return engine.GetScene().CreateObject(name, parent);
    }

    // A stickman of the game's template on a fresh slot of the formation, in the team.
    PlayerManger& Recruit(const char* path = Stickman0, Vector3 at = {0, 0, 0}) {
        GameObject& slot = Create("Slot", formation->ParentObj.Get());
        slot.GetTransform().SetPosition(at);
        formation->ObjList.push_back(&slot);
        GameObject* object = Instantiate(path, &slot.GetTransform());
        EXPECT_NE(object, nullptr) << Resources::LastError();
        game->TeammateList.push_back(object);
        return *object->GetComponent<PlayerManger>();
    }

    // The objects a pool path handed out and has not taken back.
    int Out(const char* path) {
        const SubPool* sub = PoolControl::Instance()->Find(path);
        int out = 0;
        if (sub)
            for (const auto& object : sub->pool) out += object && object->ActiveSelf();
        return out;
    }
    int Made(const char* path) {
        const SubPool* sub = PoolControl::Instance()->Find(path);
        return sub ? int(sub->pool.size()) : 0;
    }
    std::vector<GameObject*> OutObjects(const char* path) {
        std::vector<GameObject*> out;
        if (const SubPool* sub = PoolControl::Instance()->Find(path))
            for (const auto& object : sub->pool)
                if (object && object->ActiveSelf()) out.push_back(object.Get());
        return out;
    }

    int VibrationsAsked() {
        int asked = 0;
        for (const auto& call : host.Calls())
            if (call.method == "createVibrator" && call.args == std::vector<std::string>{"30"}) ++asked;
        return asked;
    }

    static int State(PlayerManger& unit) { return unit.animator->GetInteger("State"); }

    ScriptedHost host;
    HostActivity* previousHost = nullptr;
    AudioManager* audio = nullptr;
    GameManger* game = nullptr;
    LevelManger* level = nullptr;
    GeneratePos* formation = nullptr;
};
