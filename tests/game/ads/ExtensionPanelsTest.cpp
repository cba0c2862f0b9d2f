/*
 * Drives two panels of the booted game through their named buttons: an offer that can be declined
 * or answered with a video, and a share panel that shows a screenshot. SetUp takes both from the
 * plan and records where the offer's two buttons stand before a test shows it. Tests of the offer
 * alone go through Offer, whose callbacks count into declined and watched, while one test enters
 * through the ads manager and checks the run itself. The host's mode decides how a requested video
 * ends, so it has to be set before the video button is pressed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/CaptureScreens.h"
#include "ads/DunmarAdsManager.h"
#include "ads/UIEnterExtend.h"
#include "game/ads/RewardsFixture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "ui/TextureView.h"

namespace {

class ExtensionPanelsTest : public RewardsFixture {
protected:
    void SetUp() override {
        BootRewards();
        offer = plan->_EnterExtend.Get();
        share = plan->_CaptureScreens.Get();
        ASSERT_NE(offer, nullptr) << "the plan's offer panel is wired in Main";
        ASSERT_NE(share, nullptr) << "the plan's share panel is wired in Main";
        // Read before a test calls Show, because showing can move the buttons: with a grant the
        // video button goes to x 0. ExpectSides compares against these two places exactly.
        left = offer->_ButtonBack->GetGameObject().GetTransform().LocalPosition();
        right = offer->_ButtonVideo->GetGameObject().GetTransform().LocalPosition();
    }
    void Offer() {
        // The second argument runs on a decline and the third after a video that paid out. Both
        // counters run on for the whole test, across showings.
        offer->Show(
            nullptr, [this] { ++declined; }, [this] { ++watched; });
        Quiet(1);
    }
    bool OfferShowing() const { return offer->GetGameObject().ActiveInHierarchy(); }
    bool BoxShown() const { return offer->_Toggles->GetGameObject().ActiveSelf(); }
    Vector3 Place(const Ref<Button>& button) const {
        return button->GetGameObject().GetTransform().LocalPosition();
    }
    bool Clickable() const { return offer->_ButtonBack->interactable && offer->_ButtonVideo->interactable; }
    // Decline stands on one of the two places and the video button on the other.
    void ExpectSides() {
        // If decline is not on the left it has to be exactly on the right, so a button left in the
        // centre fails here instead of passing as the other side.
        bool backLeft = Place(offer->_ButtonBack) == left;
        EXPECT_TRUE(backLeft || Place(offer->_ButtonBack) == right);
        EXPECT_EQ(Place(offer->_ButtonVideo), backLeft ? right : left);
    }

    UIEnterExtend* offer = nullptr;
    CaptureScreens* share = nullptr;
    Vector3 left, right;
    int declined = 0;
    int watched = 0;
};

TEST_F(ExtensionPanelsTest, AGrantTicksTheVideoBoxAndUntickingBringsDeclineBack) {
    // One grant is allowed and the showing itself uses it, before any button is pressed: the
    // stored count already reads 1 while the panel is open.
    plan->MoreAD[PlanManager::MORE_EnterExtend] = 1;
    Offer();
    ASSERT_TRUE(OfferShowing());
    EXPECT_TRUE(offer->Ticked());
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(Shown(offer->_ButtonBack));
    EXPECT_EQ(Place(offer->_ButtonVideo).x, 0) << "centred";
    EXPECT_EQ(StoredInt("MOREAD5"), 1) << "the grant is used";
    // Unticking works one way. The box goes away, decline returns, and the video button leaves the
    // centre for one of the two side places.
    Press("ExtendTick");
    EXPECT_FALSE(offer->Ticked());
    EXPECT_FALSE(BoxShown()) << "it cannot be ticked again";
    EXPECT_TRUE(Shown(offer->_ButtonBack));
    ExpectSides();
    Press("ExtendBack");
    EXPECT_FALSE(OfferShowing());
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(watched, 0);
}

TEST_F(ExtensionPanelsTest, WithoutAGrantDeclineStandsOnEitherSideAboutHalfTheTime) {
    int backLeft = 0;
    // More than 15 and fewer than 45 of the 60 showings must have decline on the left. With an
    // even draw the expected count is 30 and the standard deviation about 3.9, so chance alone
    // hardly ever breaks the bounds.
    const int showings = 60;
    for (int showing = 0; showing < showings; ++showing) {
        Offer();
        EXPECT_FALSE(BoxShown());
        EXPECT_TRUE(Shown(offer->_ButtonBack));
        ExpectSides();
        backLeft += Place(offer->_ButtonBack) == left;
        // Hides the panel without pressing either button, so each Offer starts from a closed
        // panel.
        offer->GetGameObject().SetActive(false);
    }
    EXPECT_GT(backLeft, showings / 4);
    EXPECT_LT(backLeft, showings * 3 / 4);
}

TEST_F(ExtensionPanelsTest, AFailedVideoLeavesThePanelOpenUntickedAndClickable) {
    for (HostMode mode : {HostMode::Fail, HostMode::Never}) {
        SCOPED_TRACE(int(mode));
        // Ten is more than the four showings in this test, so a grant is still there each time the
        // panel opens.
        plan->MoreAD[PlanManager::MORE_EnterExtend] = 10;
        host.SetMode(mode);
        Offer();
        ASSERT_TRUE(offer->Ticked());
        Press("ExtendVideo", 4);
        EXPECT_TRUE(OfferShowing());
        EXPECT_EQ(watched, 0);
        EXPECT_TRUE(Clickable()) << "usable, answered or not";
        // With Fail the box is hidden and decline is back; with Never no answer has come, so the
        // box stays ticked and decline stays hidden.
        EXPECT_EQ(BoxShown(), mode == HostMode::Never) << "a failure unticks the box";
        EXPECT_EQ(Shown(offer->_ButtonBack), mode == HostMode::Fail);
        offer->GetGameObject().SetActive(false);
    }
    // Declined while a video is still out: its late answer gives nothing.
    host.SetMode(HostMode::Never);
    Offer();
    Press("ExtendVideo", 4);
    // Decline is hidden while the box is ticked, so the box is unticked first to bring back the
    // button pressed next.
    offer->_Toggles->SetIsOn(false);
    Press("ExtendBack");
    EXPECT_EQ(declined, 1);
    // Delivers the outstanding answer by hand, after the decline has closed the panel.
    DunmarAdsManager::Instance()->VideoRewardCallBack("");
    Quiet(2);
    EXPECT_EQ(watched, 0);
    // An answer that comes after the panel was shown again belongs to the old showing.
    host.SetMode(HostMode::Success);
    Offer();
    Press("ExtendVideo", 4);
    // The counter was never reset, so exactly 1 means that only this showing's video paid and the
    // earlier late answer added nothing.
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(OfferShowing());
}

TEST_F(ExtensionPanelsTest, AFailedOfferVideoLeavesTheRunWaitingAndTheDeclineStartsIt) {
    PlayeData::SetRecommendRoleSkinID(1);
    PlayeData::SetChoiceRoleLock(0);
    game->IsGamePlay = false;
    host.SetMode(HostMode::Fail);
    // Opens the same panel with the game's own callbacks, so declined and watched play no part;
    // IsGamePlay and the role lock show the outcome.
    ads->OnRecommend();
    Quiet(1);
    Press("ExtendVideo", 4);
    EXPECT_TRUE(OfferShowing());
    EXPECT_FALSE(game->IsGamePlay);
    EXPECT_EQ(PlayeData::GetChoiceRoleLock(), 0);
    Press("ExtendBack", 3);
    EXPECT_TRUE(game->IsGamePlay);
    EXPECT_EQ(PlayeData::GetChoiceRoleLock(), 0) << "declined: nothing unlocked";
}

TEST_F(ExtensionPanelsTest, TheSharePanelNeedsAScreenshotAndShowsIt) {
    plan->screenShot = nullptr;
    int closed = 0, shared = 0;
    {
        // Without a screenshot Show only logs: the panel stays inactive and neither the stored key
        // nor the once flag is set.
        LogCapture log;
        share->Show([&] { ++shared; }, [&] { ++closed; });
        EXPECT_NE(log.Text().find("111"), std::string::npos);
    }
    Quiet(1);
    EXPECT_FALSE(share->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Store::Current()->HasKey(CaptureScreens::StoreKey));
    EXPECT_FALSE(share->GetCaputreOnce());

    // A picture red on its left half and blue on its right.
    auto shot = std::make_shared<Texture>(120, 80, Color::Red);
    shot->Fill(60, 0, 60, 80, Color::Blue);
    plan->screenShot = shot;
    // The second showing proves that the stored value stays 1 instead of counting up, and that the
    // panel can be opened again after it was closed.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        share->Show([&] { ++shared; }, [&] { ++closed; });
        Quiet(1);
        ASSERT_TRUE(share->GetGameObject().ActiveSelf());
        EXPECT_EQ(StoredInt(CaptureScreens::StoreKey), 1);
        EXPECT_TRUE(share->GetCaputreOnce());
        TextureView* view = share->_PictureView.Get();
        ASSERT_NE(view, nullptr);
        // Compares pointers: the view has to hold this very texture, not an equal copy.
        EXPECT_EQ(view->GetTexture(), shot);
        std::vector<Image*> tiles = view->GetGameObject().GetComponentsInChildren<Image>();
        // One image per cell of the grid. The first and last are then opposite corners, which
        // would swap colours if the picture were mirrored.
        ASSERT_EQ(int(tiles.size()), view->Columns * view->Rows());
        EXPECT_EQ(tiles.front()->color, Color::Red) << "the first tile, lower left";
        EXPECT_EQ(tiles.back()->color, Color::Blue) << "the last, upper right";
        Press("ShareSend", 3);
        EXPECT_TRUE(share->GetGameObject().ActiveSelf()) << "a share never completes here";
        EXPECT_EQ(shared, 0);
        Press("ShareBack");
        EXPECT_FALSE(share->GetGameObject().ActiveSelf());
        // One close callback for each press of back: 1 after the first showing, 2 after the
        // second.
        EXPECT_EQ(closed, showing);
    }
}

}  // namespace
