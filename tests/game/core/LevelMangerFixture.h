#pragma once
// A level as the level template builds it (controller, crowd leader, formation), beside a
// game controller that stays out of the way (disabled after it registered, so it loads no
// level), over tiny fixture templates in the scratch assets root: slots, stickmen that
// mark their skin with a child named "Skin<N>", floors, weapon props, the end-gold effect;
// and a main camera.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "crowd/GeneratePos.h"
#include "crowd/PlayerManger.h"
#include "game/GameFixture.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"

class LevelMangerFixture : public GameFixture {
protected:
    static constexpr int WeaponCount = 9;

    LevelMangerFixture() {
        Write("Fixture/Slot", R"({"name": "Slot"})");
        Write("Velkarn/Anim/Stickman.controller",
              R"({"parameters": {"State": "int"}, "states": [{"name": "Run"}]})");
        for (int skin = 0; skin < 4; ++skin) Write(StickmanPath(skin), StickmanJson(skin));
        Write("Velkarn/Effect/DleEffect", R"({"name": "DleEffect"})");
        Write("Velkarn/Prop/GiftGoldEffect", R"({"name": "GiftGoldEffect"})");
        GameObject& cameraObject = Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        GameObject& gameObject = Create("GameManger");
        game = &gameObject.AddComponent<GameManger>();
        game->SetEnabled(false);
    }

    static std::string StickmanPath(int skin) {
        return "Velkarn/CharacterSkinS/stickbase_" + std::to_string(skin);
    }

    // A stickman with a model for every weapon, so none of its weapon look-ups complain.
    // The models start shown, so a stickman changes weapon only when told.
    static std::string StickmanJson(int skin) {
        std::string children = R"({"name": "Skin)" + std::to_string(skin) + R"("})";
        std::string ams;
        for (int w = 0; w < WeaponCount; ++w) {
            children += R"(, {"name": "W)" + std::to_string(w) + R"("})";
            ams += std::string(w ? ", " : "") + R"({"ref": "W)" + std::to_string(w) + R"("})";
        }
        return R"({"name": "Stickman", "tag": "Player", "components": [)"
               R"({"type": "Animator", "controller": "Velkarn/Anim/Stickman"},)"
               R"({"type": "PlayerManger", "animator": {"ref": "", "component": "Animator"}, "Ams": [)" +
               ams + R"(]}], "children": [)" + children + "]}";
    }

    void Write(const std::string& path, const std::string& json) {
        bool plain = path.find('.') == std::string::npos;
        std::filesystem::path file = dataDir + "/" + path + (plain ? ".json" : "");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    GameObject& Create(const std::string& name, Transform* parent = nullptr) {
        return engine.GetScene().CreateObject(name, parent);
    }

    // The level root with its controller, the crowd leader and the formation under it.
    // The controller wakes now and prepares the level in the next frame.
    LevelManger& MakeLevel() {
        levelRoot = &Create("Level");
        level = &levelRoot->AddComponent<LevelManger>();
        GameObject& leader = Create("PlayerPos", &levelRoot->GetTransform());
        level->PlayerPos = leader.GetTransform();
        GameObject& formationObject = Create("GeneratePos", &leader.GetTransform());
        formation = &formationObject.AddComponent<GeneratePos>();
        std::string error;
        EXPECT_TRUE(formation->CopyObj.Assign("Fixture/Slot", error)) << error;
        formation->ParentObj = formationObject.GetTransform();
        return *level;
    }

    // What the home screen and the adding gates do: `count` slots, laid out, and a stickman
    // of `skin` standing on each.
    void AddCrowd(int count, int skin = 0) {
        size_t first = formation->ObjList.size();
        for (int i = 0; i < count; ++i) formation->AddSlot("new");
        formation->OnLoad(count);
        for (int i = 0; i < count; ++i) {
            GameObject* stickman = Instantiate(StickmanPath(skin));
            Transform& slot = formation->ObjList[first + size_t(i)]->GetTransform();
            stickman->GetTransform().SetParent(&slot, false);
            stickman->GetTransform().SetLocalPosition(Vec3::Zero());
            stickman->GetComponent<PlayerManger>()->Follow = slot;
            game->TeammateList.push_back(stickman);
        }
    }

    // How many live stickmen, and whether every one stands alone on a slot of ObjList
    // that it follows (a message naming the first fault otherwise).
    std::string SeatingFault() {
        std::set<const Transform*> slots;
        for (const Ref<GameObject>& slot : formation->ObjList)
            if (slot) slots.insert(&slot->GetTransform());
        std::set<const Transform*> taken;
        for (const Ref<GameObject>& stickman : game->TeammateList) {
            if (!stickman) return "a handle in TeammateList names a destroyed stickman";
            const Transform* parent = stickman->GetTransform().Parent();
            if (!slots.count(parent)) return stickman->Name() + " stands on no slot of ObjList";
            if (!taken.insert(parent).second) return stickman->Name() + " shares its slot";
            if (stickman->GetComponent<PlayerManger>()->Follow.Get() != parent)
                return stickman->Name() + " follows another slot than the one it stands on";
        }
        return "";
    }

    // The skin template a stickman was made from, by its marker child; -1 when none.
    static int SkinOf(const GameObject& stickman) {
        for (int skin = 0; skin < 4; ++skin)
            if (stickman.GetTransform().Find("Skin" + std::to_string(skin))) return skin;
        return -1;
    }

    GameManger* game = nullptr;
    Camera* camera = nullptr;
    GameObject* levelRoot = nullptr;
    LevelManger* level = nullptr;
    GeneratePos* formation = nullptr;
};
