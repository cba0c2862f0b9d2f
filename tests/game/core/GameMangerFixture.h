#pragma once
// A game controller with its screens over a scratch assets root that holds tiny level
// templates, so the controller's tests never depend on the real levels.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/UIManger.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"

class GameMangerFixture : public GameFixture {
protected:
    static constexpr const char* PanelFields[] = {"MainPanel",  "SetPanel",     "SkinPanel",
                                                  "WinPanel",   "FailPanel",    "BattlePanel",
                                                  "Exhibition", "PeopleNumber", "LoadPanel"};

    ~GameMangerFixture() override { Host::SetCurrent(nullptr); }

    // Level<first> .. Level<last>: a root with a level controller and one child; and the
    // empty gold effect the level controller loads, so its start is quiet.
    void WriteLevels(int first = 1, int last = GameManger::LastLevel) {
        std::filesystem::create_directories(dataDir + "/Velkarn/Prop");
        std::ofstream(dataDir + "/Velkarn/Prop/GiftGoldEffect.json") << "{}";
        for (int n = first; n <= last; ++n) {
            std::filesystem::path file = dataDir + "/Velkarn/Level/Level" + std::to_string(n) + ".json";
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file)
                << R"({"components": [{"type": "LevelManger"}], "children": [{"name": "Track"}]})";
        }
    }

    // The canvas with one inactive object per screen field, the crowd label's text under
    // PeopleNumber, and the camera the registry converts with.
    UIManger& MakeUi() {
        GameObject& canvasObject = Create("Canvas");
        canvasObject.AddComponent<Canvas>();
        auto& ui = canvasObject.AddComponent<UIManger>();
        for (const char* field : PanelFields) {
            GameObject& panel = engine.GetScene().CreateObject(field, &canvasObject.GetTransform());
            panel.AddComponent<RectTransform>();
            panel.SetActive(false);
            panels[field] = &panel;
        }
        ui.MainPanel = panels["MainPanel"];
        ui.SetPanel = panels["SetPanel"];
        ui.SkinPanel = panels["SkinPanel"];
        ui.WinPanel = panels["WinPanel"];
        ui.FailPanel = panels["FailPanel"];
        ui.BattlePanel = panels["BattlePanel"];
        ui.Exhibition = panels["Exhibition"];
        ui.PeopleNumber = panels["PeopleNumber"];
        ui.LoadPanel = panels["LoadPanel"];
        GameObject& people =
            engine.GetScene().CreateObject("People", &panels["PeopleNumber"]->GetTransform());
        people.AddComponent<RectTransform>();
        ui.People = people.AddComponent<Text>();
        ui.canvasRect = canvasObject.GetComponent<Canvas>()->GetRectTransform();
        GameObject& cameraObject = Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        ui.mainCamera = cameraObject.AddComponent<Camera>();
        return ui;
    }

    // Awake now (registers, reads the language, writes the defaults); Start in the next frame.
    GameManger& MakeGame() { return Create("GameManger").AddComponent<GameManger>(); }

    bool Showing(const char* field) { return panels.at(field)->ActiveInHierarchy(); }

    // Every root object made from a level template.
    std::vector<GameObject*> LevelRoots() {
        std::vector<GameObject*> roots;
        for (GameObject* root : engine.GetScene().Roots())
            if (root->Name().rfind("Level", 0) == 0) roots.push_back(root);
        return roots;
    }

    std::map<std::string, GameObject*> panels;
};
