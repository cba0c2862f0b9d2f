#pragma once
// A run on a tiny level: the game controller, the UI registry with its screens, a drag
// surface that steers, the camera rig on the main camera, and a level template written
// into the scratch assets root — a floor, the crowd leader (character mover, trigger,
// run driver) and whatever markers the test puts on the track. Frames are 0.02 s, one
// physics step each.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/CameraFollow.h"
#include "core/EventUtil.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/RunStarter.h"
#include "core/UIManger.h"
#include "crowd/AboutMove.h"
#include "crowd/PlayerPos.h"
#include "game/GameFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"

class RunFixture : public GameFixture {
protected:
    static constexpr float Step = 0.02f;
    static constexpr float SceneFieldOfView = 50;
    static constexpr float SceneDistanceUp = 5;
    static constexpr float SceneDistanceAway = 8;

    // A marker on the track: a trigger box across the whole track, `z` ahead of the start.
    struct Marker {
        std::string name;
        std::string tag;
        float z;
        float x = 0;
        float width = 20;
        std::string label = {};  // a gate's number, on a label child
    };

    RunFixture() { WriteTemplate("Velkarn/Prop/GiftGoldEffect", R"({"name": "GiftGoldEffect"})"); }
    ~RunFixture() override { CameraFollow::dir = 0; }

    void WriteTemplate(const std::string& path, const std::string& json) {
        std::filesystem::path file = dataDir + "/" + path + ".json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // Level1: a floor 20 wide and 400 long (top at y 0) with side walls at x = +-`wallX`,
    // the leader at the origin heading `leaderYaw` (+z unless set), and the markers.
    void WriteLevel(float moveSpeed, const std::vector<Marker>& markers = {}, float wallX = 6) {
        std::ostringstream json;
        json << R"({"name": "Level1", "components": [{"type": "LevelManger", "PlayerPos": {"ref": "Leader"},
              "CameraEndPos": {"ref": "Leader/CameraEnd"}}],
  "children": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 150]},
     "components": [{"type": "BoxCollider", "size": [20, 1, 400]}]},
    {"name": "LeftWall", "transform": {"position": [)"
             << -wallX - 0.5f << R"(, 1, 150]}, "components": [{"type": "BoxCollider", "size": [1, 2, 400]}]},
    {"name": "RightWall", "transform": {"position": [)"
             << wallX + 0.5f << R"(, 1, 150]}, "components": [{"type": "BoxCollider", "size": [1, 2, 400]}]},
    {"name": "Leader", "layer": 19, "transform": {"rotation": [0, )"
             << leaderYaw << R"(, 0]},
     "components": [{"type": "CharacterController", "center": [0, 1, 0]},
                    {"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1], "center": [0, 1, 0]},
                    {"type": "PlayerPos", "moveSpeed": )"
             << moveSpeed << R"(}],
     "children": [{"name": "CameraEnd"}]})";
        for (const Marker& marker : markers) {
            json << R"(,
    {"name": ")" << marker.name
                 << R"(", "tag": ")" << marker.tag << R"(", "transform": {"position": [)" << marker.x
                 << ", 1, " << marker.z
                 << R"(]}, "components": [{"type": "BoxCollider", "isTrigger": true, "size": [)"
                 << marker.width << ", 2, 0.2]}]";
            if (!marker.label.empty())
                json << R"(, "children": [{"name": "Label", "components": [{"type": "WorldText", "text": ")"
                     << marker.label << R"("}]}])";
            json << "}";
        }
        json << "\n  ]}";
        WriteTemplate("Velkarn/Level/Level1", json.str());
    }

    // Everything but the level, which the game controller loads in its first frame.
    void MakeGame() {
        MakeUi();
        GameObject& cameraObject = Create("Main Camera");
        if (cameraInRig) {
            // As the Main scene hangs it: in a rig behind the start.
            GameObject& holder = Create("Camera Rig");
            holder.GetTransform().SetPosition(RigPlace);
            cameraObject.GetTransform().SetParent(&holder.GetTransform(), false);
        }
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        camera->fieldOfView = SceneFieldOfView;
        rig = &cameraObject.AddComponent<CameraFollow>();
        rig->distanceUp = SceneDistanceUp;
        rig->distanceAway = SceneDistanceAway;
        rig->angle = 20;
        ui->mainCamera = camera;
        GameObject& gameObject = Create("GameManger");
        game = &gameObject.AddComponent<GameManger>();
        GameObject& bullets = engine.GetScene().CreateObject("BulletPar", &gameObject.GetTransform());
        game->BulletPar = bullets.GetTransform();
        Create("RunStarter").AddComponent<RunStarter>();
        Frames(1);                              // Start: the home screen shows and the level loads
        panels["LoadPanel"]->SetActive(false);  // what the loading screen does once the level is in
    }

    // Loads the level, starts the run and lets the leader settle on the floor.
    void StartRun() {
        MakeGame();
        // One member keeps the run from failing at once on an empty crowd.
        game->TeammateList.push_back(Create("Stickman"));
        ASSERT_TRUE(RunStarter::StartRun()) << "a run starts on a loaded level";
        Frames(1);
    }

    PlayerPos& Leader() { return *PlayerPos::Instance(); }
    Vector3 LeaderAt() { return PlayerPos::Instance()->GetTransform().Position(); }
    LevelManger& Level() { return *LevelManger::Instance(); }
    GameObject* FindInLevel(const std::string& name) {
        Transform* found = game->LeveObj->GetTransform().Find(name);
        return found ? &found->GetGameObject() : nullptr;
    }

    // Down at the screen's centre, then `moves` input frames of (dx, dy) each.
    void PressAndDrag(Vector2 perFrame, int moves) {
        Vector2 at{540, 960};
        Input::FeedPointerDown(at);
        Frames(1);
        for (int i = 0; i < moves; ++i) {
            at += perFrame;
            Input::FeedPointerMove(at);
            Frames(1);
        }
        fingerAt = at;
    }
    void Lift() {
        Input::FeedPointerUp(fingerAt);
        Frames(1);
    }

    inline static const Vector3 RigPlace{0, 0, -9};
    float leaderYaw = 0;
    bool cameraInRig = false;  // set before MakeGame
    UIManger* ui = nullptr;
    GameManger* game = nullptr;
    Camera* camera = nullptr;
    CameraFollow* rig = nullptr;
    AboutMove* steering = nullptr;
    std::map<std::string, GameObject*> panels;
    Vector2 fingerAt{540, 960};

private:
    void MakeUi() {
        GameObject& canvasObject = Create("Canvas");
        canvasObject.AddComponent<Canvas>();
        ui = &canvasObject.AddComponent<UIManger>();
        ui->canvasRect = canvasObject.GetComponent<Canvas>()->GetRectTransform();
        // The drag surface under every screen, covering the whole canvas.
        GameObject& surface = engine.GetScene().CreateObject("AboutMove", &canvasObject.GetTransform());
        auto& rect = surface.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        surface.AddComponent<Image>().color = Color{1, 1, 1, 0};
        steering = &surface.AddComponent<AboutMove>();
        for (const char* field : {"MainPanel", "BattlePanel", "FailPanel", "LoadPanel", "PeopleNumber"}) {
            GameObject& panel = engine.GetScene().CreateObject(field, &canvasObject.GetTransform());
            panel.AddComponent<RectTransform>();
            panel.SetActive(false);
            panels[field] = &panel;
        }
        ui->MainPanel = panels["MainPanel"];
        ui->BattlePanel = panels["BattlePanel"];
        ui->FailPanel = panels["FailPanel"];
        ui->LoadPanel = panels["LoadPanel"];
        ui->PeopleNumber = panels["PeopleNumber"];
        GameObject& people =
            engine.GetScene().CreateObject("People", &panels["PeopleNumber"]->GetTransform());
        people.AddComponent<RectTransform>();
        ui->People = people.AddComponent<Text>();
    }
};
