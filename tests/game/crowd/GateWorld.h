#pragma once
// A level with a crowd in front of the game's own gate templates: a fixture level (level
// controller, formation, crowd root) in a scratch copy of the game's assets, so the
// stickmen, slots, boards and effects are the real ones, and a crowd pushed down the
// track through real trigger contacts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "crowd/AddTeammate.h"
#include "crowd/AddTeammateGold.h"
#include "crowd/GeneratePos.h"
#include "crowd/PlayerManger.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Instantiate.h"

class GateWorld : public GameFixture {
protected:
    GateWorld() {
        // The game's own assets, so the stickmen, slots, boards and effects are the real ones.
        std::filesystem::copy(VELKARN_SOURCE_DIR "/assets/Velkarn", dataDir + "/Velkarn",
                              std::filesystem::copy_options::recursive);
        Write("Test/Level", R"({"name": "Level",
            "components": [{"type": "LevelManger"},
                           {"type": "GeneratePos", "CopyObj": "Velkarn/Crowd/Slot", "ParentObj": {"ref": "Crowd"}}],
            "children": [{"name": "Crowd"}]})");
        Write("Test/Bullet", R"({"name": "Bullet", "tag": "Bullet",
            "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.1},
                           {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
        previousHost = Host::Current();
        Host::SetCurrent(&host);
        increase = &Source("increaseAudio");
        GameObject& sounds = Create("AudioManager");
        sounds.AddComponent<AudioManager>().increaseAudio = increase;
        // The controller registers, but its own level loading stays off: the tests bring
        // their level.
        game = &Create("GameManger").AddComponent<GameManger>();
        game->SetEnabled(false);
        Reload();
    }
    ~GateWorld() override { Host::SetCurrent(previousHost); }

    // A fresh level and an empty crowd, as a level load leaves them.
    void Reload() {
        game->Onitialization();
        if (GameObject* old = game->LeveObj.Get()) DestroyImmediate(*old);
        game->LeveObj = Instantiate("Test/Level", Vec3::Zero(), Quat::Identity());
        level = LevelManger::Instance();
        formation = GeneratePos::Instance();
        ASSERT_TRUE(level && formation) << "the fixture level did not load: " << Resources::LastError();
        Frames(1);
    }

    void Write(const std::string& path, const std::string& json) {
        std::filesystem::path file = dataDir + "/" + path + ".json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    Transform& CrowdRoot() { return *formation->ParentObj; }

    // `count` stickmen on fresh slots, the way the home screen builds the starting crowd.
    void StartCrowd(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* slot = Instantiate(formation->CopyObj, formation->ParentObj.Get());
            slot->GetTransform().SetLocalPosition(Vec3::Zero());
            formation->ObjList.push_back(slot);
        }
        formation->OnLoad(count);
        for (int i = 0; i < count; ++i) {
            GameObject* stickman = Instantiate("Velkarn/CharacterSkinS/stickbase_" +
                                               std::to_string(PlayeData::GetChoiceRoleLock()));
            stickman->GetTransform().SetParent(&formation->ObjList[size_t(i)]->GetTransform(), false);
            game->TeammateList.push_back(stickman);
        }
    }

    // A gate from the game's templates, in the level, at `at`; `label` replaces its text.
    GameObject& Gate(const std::string& path, Vector3 at, const std::string& label = "") {
        GameObject* gate = Instantiate(path, at, Quat::Identity(), &game->LeveObj->GetTransform());
        EXPECT_NE(gate, nullptr) << Resources::LastError();
        if (!label.empty())
            gate->GetTransform().Find("Label")->GetGameObject().GetComponent<WorldText>()->SetText(label);
        return *gate;
    }

    // Moves the crowd root along +z to `z` at 10 units a second, one step a frame.
    void RunTo(float z) {
        while (CrowdRoot().Position().z < z) {
            Vector3 p = CrowdRoot().Position();
            CrowdRoot().SetPosition({p.x, p.y, std::min(z, p.z + 0.2f)});
            Frames(1);
        }
    }
    void Teleport(Vector3 to) {
        CrowdRoot().SetPosition(to);
        Frames(1);
    }

    // `count` bullets through the trigger of `gate`, each in its own physics step.
    void Shoot(GameObject& gate, int count) {
        for (int i = 0; i < count; ++i) {
            Vector3 centre = gate.GetTransform().Position() + Vector3{0, 1.5f, 0};
            GameObject* bullet = Instantiate("Test/Bullet", centre, Quat::Identity());
            Frames(1);
            DestroyImmediate(*bullet);
        }
    }

    int CrowdSize() const { return int(game->TeammateList.size()); }

    int VibrationsAsked() {
        int asked = 0;
        for (const auto& call : host.Calls())
            if (call.method == "createVibrator" && call.args == std::vector<std::string>{"30"}) ++asked;
        return asked;
    }

    ScriptedHost host;
    HostActivity* previousHost = nullptr;
    AudioSource* increase = nullptr;
    GameManger* game = nullptr;
    LevelManger* level = nullptr;
    GeneratePos* formation = nullptr;
};
