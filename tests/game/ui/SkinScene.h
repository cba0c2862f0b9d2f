#pragma once
// The skin screen of the game's own Main scene, opened from the home screen as a finger
// would, over a store seeded before the game wakes.
#include <functional>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "crowd/SkinLook.h"
#include "game/ui/MainScene.h"
#include "ui/ExhibitionMode.h"
#include "ui/RewardImgTran.h"
#include "ui/RotaryTablePanel.h"
#include "ui/WeaponSkinUi.h"

class SkinScene : public MainScene {
protected:
    // Loads Main with the store as `seed` leaves it and opens the skin screen.
    void Open(const std::function<void()>& seed = {}) {
        if (seed) seed();
        ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
        Quiet(190);  // the first load's cover has gone
        Press("En_SkinBut");
        ASSERT_TRUE(Showing("SkinPanel"));
    }
    bool Active(const std::string& name) {
        const GameObject* object = GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }
    template <typename Cell>
    Cell* CellOf(int id) {
        for (Cell* cell : FindObjectsOfType<Cell>(true))
            if (cell->SkinId() == id) return cell;
        return nullptr;
    }
    // The cells whose selection frame shows, by skin id.
    template <typename Cell>
    std::vector<int> Framed() {
        std::vector<int> ids;
        for (int id = 0; id < 8; ++id)
            if (Cell* cell = CellOf<Cell>(id); cell && cell->Select && cell->Select->ActiveInHierarchy())
                ids.push_back(id);
        return ids;
    }
    // The preview's model showing: "Weapon3", "Character5", or "" for none.
    std::string PreviewShown() {
        ExhibitionMode* stage = ExhibitionMode::Instance();
        if (!stage || !Showing("Exhibition")) return "";
        for (const auto* models : {&stage->Weapon, &stage->Character})
            for (const Ref<Transform>& model : *models)
                if (model && model->GetGameObject().ActiveInHierarchy()) return model->GetGameObject().Name();
        return "";
    }
    bool BackdropShown() {
        RotaryTablePanel* draw = RotaryTablePanel::Instance();
        return draw && draw->ExhibitionBg && draw->ExhibitionBg->ActiveInHierarchy();
    }
    // The silhouette feature of every stickman of the crowd, one entry per stickman.
    std::vector<std::string> CrowdLooks() {
        std::vector<std::string> looks;
        for (const Ref<GameObject>& stickman : GameManger::Instance()->TeammateList) {
            const SkinLook* look = stickman ? stickman->GetComponent<SkinLook>() : nullptr;
            looks.push_back(look ? look->feature : "?");
        }
        return looks;
    }
    static std::vector<int> Fragments(std::vector<int> firstEntries) {
        firstEntries.resize(8, 0);
        return firstEntries;
    }
};
