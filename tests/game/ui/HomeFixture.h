#pragma once
// The home screen over the game's own first level and stickmen: the game controller, the
// UI registry with its screens, and a MainPanel with every label, button and face it
// writes. The host is scripted, so videos answer as the test says.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "crowd/GeneratePos.h"
#include "crowd/PlayerManger.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/ui/UI.h"
#include "ui/MainPanel.h"

class HomeFixture : public GameFixture {
protected:
    HomeFixture() {
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        Host::SetCurrent(&host);
        MakeUi();
    }
    ~HomeFixture() override {
        Host::SetCurrent(nullptr);
        GameManger::isChineseVersionID = 0;
    }

    // The controller wakes (defaults are written), `stored` runs, then the first frames
    // show the home screen over the stored level and build the crowd. Later calls take
    // the road back home after a run: `stored`, a fresh level, a fresh showing.
    template <typename Setup>
    void Launch(Setup stored) {
        if (game) {
            stored();
            panels["MainPanel"]->SetActive(false);
            game->LoadLevel();
            panels["MainPanel"]->SetActive(true);
        } else {
            game = &Create("GameManger").AddComponent<GameManger>();
            stored();
        }
        Quiet(2);
        host.ClearCalls();
    }
    void Launch() {
        Launch([] {});
    }

    // Stickmen log their weapon at every pose change; only that is silenced.
    void Quiet(int frames) {
        LogCapture quiet;
        Frames(frames);
    }

    bool IsElite(const Ref<GameObject>& stickman) { return stickman && stickman->Name() == "stickBoss"; }
    int Elites() {
        int n = 0;
        for (const Ref<GameObject>& s : game->TeammateList) n += IsElite(s);
        return n;
    }
    static int Gear(GameObject& stickman) { return stickman.GetComponent<PlayerManger>()->Elitelevel; }

    // "" when every stickman stands on a slot of its own that it follows, and there is
    // one slot per stickman; else what is wrong.
    std::string SeatingFault() {
        GeneratePos* formation = GeneratePos::Instance();
        if (!formation) return "no formation";
        if (formation->ObjList.size() != game->TeammateList.size())
            return Log::Str(formation->ObjList.size(), " slots for ", game->TeammateList.size(), " stickmen");
        std::set<const Transform*> taken;
        for (const Ref<GameObject>& stickman : game->TeammateList) {
            if (!stickman) return "a dead entry in the crowd";
            const Transform* slot = stickman->GetTransform().Parent();
            auto* unit = stickman->GetComponent<PlayerManger>();
            if (!slot || unit->Follow.Get() != slot) return stickman->Name() + " does not follow its parent";
            if (slot->Parent() != formation->ParentObj.Get()) return stickman->Name() + " is not on a slot";
            if (!taken.insert(slot).second) return "two stickmen on slot " + slot->GetGameObject().Name();
        }
        return "";
    }

    GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& child = engine.GetScene().CreateObject(name, &parent.GetTransform());
        child.AddComponent<RectTransform>();
        return child;
    }
    Ref<Text> Label(GameObject& parent, const std::string& name) {
        return Child(parent, name).AddComponent<Text>();
    }
    std::vector<Ref<GameObject>> Faces(GameObject& button) {
        return {Child(button, "Pay"), Child(button, "Video")};
    }
    static bool Shown(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }

    ScriptedHost host{HostMode::Success};
    GameManger* game = nullptr;
    UIManger* ui = nullptr;
    MainPanel* home = nullptr;
    std::map<std::string, GameObject*> panels;

private:
    void MakeUi() {
        GameObject& canvas = Create("Canvas");
        canvas.AddComponent<Canvas>();
        ui = &canvas.AddComponent<UIManger>();
        for (const char* field :
             {"MainPanel", "SetPanel", "SkinPanel", "BattlePanel", "PeopleNumber", "LoadPanel"}) {
            GameObject& panel = Child(canvas, field);
            panel.SetActive(false);
            panels[field] = &panel;
        }
        ui->MainPanel = panels["MainPanel"];
        ui->SetPanel = panels["SetPanel"];
        ui->SkinPanel = panels["SkinPanel"];
        ui->BattlePanel = panels["BattlePanel"];
        ui->PeopleNumber = panels["PeopleNumber"];
        ui->LoadPanel = panels["LoadPanel"];
        ui->People = Label(*panels["PeopleNumber"], "People");
        GameObject& panel = *panels["MainPanel"];
        home = &panel.AddComponent<MainPanel>();
        home->GoldText = Label(panel, "GoldText");
        home->AddRoleLvl = Label(panel, "AddRoleLvl");
        home->AddGoldLvl = Label(panel, "AddGoldLvl");
        home->AddEliteLvl = Label(panel, "AddEliteLvl");
        GameObject& role = Child(panel, "AddRoleBut");
        home->AddRoleBut = role.AddComponent<Button>();
        home->RoleGold = Label(role, "RoleGold");
        home->RoleGoldAds = Faces(role);
        GameObject& gold = Child(panel, "AddGoldBut");
        home->AddGoldBut = gold.AddComponent<Button>();
        home->AddGold = Label(gold, "AddGold");
        home->GoldAds = Faces(gold);
        GameObject& elite = Child(panel, "AddEliteBut");
        home->AddEliteBut = elite.AddComponent<Button>();
        home->EliteGold = Label(elite, "EliteGold");
        home->EliteGoldAds = Faces(elite);
        home->Cn_SkinBut = Child(panel, "Cn_SkinBut");
        home->En_SkinBut = Child(panel, "En_SkinBut");
        home->SignInBut = Child(panel, "SignInBut");
        home->TurntableBut = Child(panel, "TurntableBut");
        home->StartGameBut = Child(panel, "StartGameBut").GetTransform();
        home->AdsRoleAddBut = Child(panel, "AdsRoleAddBut").GetTransform();
    }
};
