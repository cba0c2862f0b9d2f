#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LevelManger.h"
#include "game/ui/SkinScene.h"
#include "ui/SkinPanel.h"
#include "ui/TipsUI.h"

#include <algorithm>

#include "crowd/SkinLook.h"
#include "platform/anim/RigPose.h"
#include "platform/render/Render.h"
#include "platform/ui/Image.h"

namespace {

class SkinPanelScene : public SkinScene {
protected:
    bool TipSays(const std::string& words) {
        for (TipsUI* tips : FindObjectsOfType<TipsUI>()) {
            const Text* text = tips->GetGameObject().GetComponentInChildren<Text>(true);
            if (text && text->text == words) return true;
        }
        return false;
    }
};

// Whatever page was left showing, the screen opens on the weapons, with the tab of the
// other page to press.
TEST_F(SkinPanelScene, OpensOnTheWeaponPageEveryTime) {
    Open();
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_TRUE(Active("WeaponObj"));
        EXPECT_FALSE(Active("CharacterObj"));
        EXPECT_FALSE(Active("WeaponBut")) << "the tab of the page showing is hidden";
        EXPECT_TRUE(Active("CharacterBut"));
        Press("CharacterBut");
        EXPECT_TRUE(Active("CharacterObj"));
        EXPECT_FALSE(Active("WeaponObj"));
        EXPECT_TRUE(Active("WeaponBut"));
        EXPECT_FALSE(Active("CharacterBut"));
        Press("SkinCloseBut");
        ASSERT_TRUE(Showing("MainPanel"));
        Press("En_SkinBut");
    }
}

// A weapon skin the win screen's bar obtained shows its video button; the video unlocks it,
// chooses it, frames it alone and previews it. A failed video changes nothing, and a cell
// not obtained stays locked and cannot be chosen.
TEST_F(SkinPanelScene, AnObtainedWeaponIsUnlockedChosenAndPreviewedByOneVideo) {
    struct Case {
        HostMode answer;
        bool unlocked;
    };
    for (Case c : {Case{HostMode::Fail, false}, Case{HostMode::Success, true}}) {
        SCOPED_TRACE(c.unlocked ? "video watched" : "video failed");
        Open([] {
            PlayeData::SetArmsLock({0, 1, 2, 3});
            PlayeData::SetArmsAdsLock({0, 1, 2});
        });
        WeaponSkinUi* cell = CellOf<WeaponSkinUi>(3);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(Active("WeaponAds3"));
        EXPECT_FALSE(Active("WeaponLock3"));
        EXPECT_TRUE(Active("WeaponLock4")) << "not obtained";
        EXPECT_EQ(Framed<WeaponSkinUi>(), std::vector<int>{0}) << "character 0 comes with weapon 0";
        host.SetMode(c.answer);
        Press("WeaponAds3");
        EXPECT_EQ(cell->IsComplete, c.unlocked);
        std::vector<int> unlocked = c.unlocked ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 1, 2};
        EXPECT_EQ(PlayeData::GetArmsAdsLock(), unlocked);
        EXPECT_EQ(PlayeData::GetChoicePullLabelLock(), c.unlocked ? 3 : 0);
        EXPECT_EQ(Framed<WeaponSkinUi>(), std::vector<int>{c.unlocked ? 3 : 0}) << "every other frame off";
        EXPECT_EQ(Active("WeaponAds3"), !c.unlocked);
        EXPECT_EQ(PreviewShown(), c.unlocked ? "Weapon3" : "");
        EXPECT_EQ(BackdropShown(), c.unlocked);
        if (c.unlocked) {
            EXPECT_EQ(LevelManger::LockArmsID, 3);
            Press("ExhibitionClose");
            EXPECT_EQ(PreviewShown(), "");
            EXPECT_FALSE(BackdropShown());
            EXPECT_TRUE(Showing("SkinPanel")) << "back on the page the preview covered";
        }
        host.SetMode(HostMode::Success);
        Press("4");  // locked
        EXPECT_EQ(PlayeData::GetChoicePullLabelLock(), c.unlocked ? 3 : 0);
        Press("2");  // unlocked from the start
        EXPECT_EQ(PlayeData::GetChoicePullLabelLock(), 2);
        EXPECT_EQ(Framed<WeaponSkinUi>(), std::vector<int>{2});
        LevelManger::LockArmsID = -1;
    }
}

// One more video on a cell with two fragments owns the skin, chooses it, previews it and
// dresses the crowd in it; with fewer it only counts. Every count is stored in the one
// array of eight.
TEST_F(SkinPanelScene, TheThirdFragmentOwnsChoosesPreviewsAndDressesTheCrowd) {
    struct Case {
        int before;
        bool owned;
    };
    for (Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.before);
        Open([&] {
            PlayeData::SetAddRoleLvl(6);
            PlayeData::SetRoleLockFragment(Fragments({0, 0, 0, c.before}));
        });
        Press("CharacterBut");
        RewardImgTran* cell = CellOf<RewardImgTran>(3);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->ProgressNum->text, std::to_string(c.before) + "/3");
        Press("RoleAds3");
        EXPECT_EQ(PlayeData::GetRoleLockFragment(), Fragments({0, 0, 0, c.before + 1}));
        EXPECT_EQ(cell->IsComplete, c.owned);
        EXPECT_EQ(PlayeData::GetChoiceRoleLock(), c.owned ? 3 : 0);
        EXPECT_EQ(Framed<RewardImgTran>(), std::vector<int>{c.owned ? 3 : 0});
        EXPECT_EQ(PreviewShown(), c.owned ? "Character3" : "");
        Quiet(20);  // one stickman a frame
        std::vector<std::string> looks(6, c.owned ? "horns" : "headband");
        EXPECT_EQ(CrowdLooks(), looks);
        EXPECT_EQ(Active("RoleAds3"), !c.owned) << "nothing more to collect";
    }
}

// Skin 5 is bought whole: short by one coin it says so and changes nothing.
TEST_F(SkinPanelScene, SkinFiveIsBoughtWholeForFiveThousandGold) {
    struct Case {
        int gold;
        bool bought;
    };
    for (Case c : {Case{4999, false}, Case{5000, true}}) {
        SCOPED_TRACE(c.gold);
        Open([&] { PlayeData::SetGold(c.gold, 1); });
        Press("CharacterBut");
        host.ClearCalls();
        Press("RoleAds5");
        for (const HostCall& call : host.Calls()) EXPECT_NE(call.method, "ShowVideo") << "gold, not a video";
        EXPECT_EQ(PlayeData::GetGold(), c.bought ? 0 : c.gold);
        EXPECT_EQ(TipSays("金币不足"), !c.bought);
        EXPECT_EQ(PlayeData::GetRoleLockFragment(), Fragments({0, 0, 0, 0, 0, c.bought ? 3 : 0}));
        EXPECT_EQ(CellOf<RewardImgTran>(5)->IsComplete, c.bought);
        EXPECT_EQ(PlayeData::GetChoiceRoleLock(), c.bought ? 5 : 0);
        EXPECT_EQ(PreviewShown(), c.bought ? "Character5" : "");
    }
}

// A choice made on the skin screen is the look of the next level's crowd too, and closing
// the screen does not build the starting crowd again.
TEST_F(SkinPanelScene, TheChosenSkinDressesLaterLevels) {
    Open([] {
        PlayeData::SetAddRoleLvl(3);
        PlayeData::SetRoleLockFragment(Fragments({0, 0, 3}));
    });
    Press("CharacterBut");
    Press("2");
    Quiet(10);
    EXPECT_EQ(CrowdLooks(), std::vector<std::string>(3, "hair"));
    std::vector<Ref<GameObject>> dressed = GameManger::Instance()->TeammateList;
    Press("SkinCloseBut");
    Quiet(30);
    EXPECT_EQ(GameManger::Instance()->TeammateList, dressed);
    GameManger::Instance()->LoadLevel();
    Quiet(200);
    EXPECT_EQ(CrowdLooks(), std::vector<std::string>(3, "hair"));
}

// Fragment arrays shorter than the skins (an older or damaged store) are read with a zero
// for every skin missing, and the next fragment stores a whole array of eight.
TEST_F(SkinPanelScene, AShortFragmentArrayIsReadAndStoredWhole) {
    LogCapture repaired;  // the short array is said once
    Open([] { PlayeData::SetRoleLockFragment({0, 2, 1}); });
    Press("CharacterBut");
    EXPECT_EQ(CellOf<RewardImgTran>(6)->FragmentNum, 0);
    Press("RoleAds6");
    EXPECT_EQ(PlayeData::GetRoleLockFragment(), Fragments({0, 2, 1, 0, 0, 0, 1}));
    EXPECT_NE(repaired.Text().find("Velkarn_RoleLockFragment"), std::string::npos);
}

// The skin screen fades out for the preview; the crowd-size label, drawn under every
// screen, would float over the model, so it steps aside until the preview closes.
TEST_F(SkinPanelScene, TheCrowdLabelStepsAsideForThePreview) {
    Open([] { PlayeData::SetRoleLockFragment(Fragments({0, 2})); });
    GameObject* label = UIManger::Instance()->PeopleNumber.Get();
    ASSERT_TRUE(label && label->ActiveSelf());
    Press("CharacterBut");
    Press("RoleAds1");
    ASSERT_EQ(PreviewShown(), "Character1");
    EXPECT_FALSE(label->ActiveSelf());
    Press("ExhibitionClose");
    EXPECT_TRUE(label->ActiveSelf());
    Press("SkinCloseBut");
    EXPECT_TRUE(label->ActiveSelf());
}

}  // namespace

namespace {

// The meshes and colours a picture's list draws.
struct Drawn {
    std::vector<std::string> meshes;
    std::vector<Color> colours;
    bool Has(const std::string& mesh) const {
        return std::find(meshes.begin(), meshes.end(), mesh) != meshes.end();
    }
    bool Wears(Color colour) const {
        return std::find(colours.begin(), colours.end(), colour) != colours.end();
    }
};
Drawn DrawnIn(const DrawList& list) {
    Drawn drawn;
    for (const DrawBatch& batch : list.batches) {
        drawn.meshes.push_back(batch.mesh->Name());
        drawn.colours.push_back(batch.material->GetColor());
    }
    return drawn;
}

}  // namespace

// Every cell shows a picture drawn from its skin's own model (the gun; the stickman in its
// colour wearing its piece), in place of the flat drawing; each is drawn once, at the
// first opening, and kept. Headless the pictures are plain, but drawn from the same lists.
TEST_F(SkinPanelScene, CellsShowPicturesDrawnOnceFromTheSkinsModels) {
    Open();
    auto& null = static_cast<NullRenderBackend&>(RenderSystem::Current().Backend());
    ASSERT_EQ(null.Pictures().size(), 16u) << "eight guns and eight characters";
    std::vector<const Texture*> shown;
    for (int id = 0; id < 8; ++id) {
        SCOPED_TRACE("skin " + std::to_string(id));
        WeaponSkinUi* gun = CellOf<WeaponSkinUi>(id);
        RewardImgTran* figure = CellOf<RewardImgTran>(id);
        ASSERT_TRUE(gun && figure);
        for (const Image* image : {gun->img.Get(), figure->img.Get()}) {
            ASSERT_TRUE(image && image->sprite && image->sprite->picture);
            EXPECT_EQ(image->sprite->picture->Width(), SkinPictures::Size);
            for (const Transform* shape : image->GetTransform().Children())
                EXPECT_FALSE(shape->GetGameObject().ActiveSelf()) << "the flat drawing goes";
            shown.push_back(image->sprite->picture.get());
        }
        Drawn weapon = DrawnIn(null.Pictures()[size_t(id)]);
        EXPECT_TRUE(weapon.Has(RigWeaponMesh(id))) << "the gun of that skin";
        EXPECT_EQ(weapon.meshes.size(), 2u) << "its body and its metal, nothing of the home scene";
        Drawn character = DrawnIn(null.Pictures()[size_t(8 + id)]);
        const char* features[] = {"headband", "cap", "hair", "horns", "cape", "helmet", "backpack", "crown"};
        EXPECT_TRUE(character.Has(std::string("rig/wear/") + features[id]));
        SkinLook::Look look;
        ASSERT_TRUE(SkinLook::Read("Velkarn/CharacterSkinS/stickbase_" + std::to_string(id), look));
        EXPECT_TRUE(character.Wears(look.skin)) << "in its colour";
        EXPECT_TRUE(character.Wears(look.wearColor));
        EXPECT_FALSE(character.Has("blobShadow"));
    }
    Press("SkinCloseBut");
    Press("En_SkinBut");
    EXPECT_EQ(null.Pictures().size(), 16u) << "kept, not drawn again";
    for (int id = 0; id < 8; ++id)
        EXPECT_EQ(CellOf<WeaponSkinUi>(id)->img->sprite->picture.get(), shown[size_t(2 * id)]);
    EXPECT_EQ(GameObject::Find("SkinPicture stage"), nullptr) << "no model stays behind";
}
