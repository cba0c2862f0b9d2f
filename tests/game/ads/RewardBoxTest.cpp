/*
 * Plays the nine-chest reward box in the Main scene and checks its keys, video markers, buttons
 * and credited gold. An opening starts with two keys; once they are spent the closed chests are
 * marked as costing a video, and the buttons appear when the coins have landed and a delay has
 * passed. Land() waits for the flights, and UseTheKeys() brings a test to that second stage. The
 * last test puts the plain box's behaviour on a copy of the panel, where payment and buttons come
 * without a flight or delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "ads/NewRewardBox.h"
#include "ads/RewardBox.h"
#include "game/ads/RewardsFixture.h"
#include "platform/resources/Instantiate.h"
#include "platform/ui/Text.h"

namespace {

class RewardBoxTest : public RewardsFixture {
protected:
    void SetUp() override {
        BootRewards();
        box = plan->_RewardBox.Get();
        ASSERT_NE(box, nullptr) << "the plan's reward box is wired in Main";
        // From zero, later gold totals can be compared directly with the amounts of the opened
        // chests.
        PlayeData::SetGold(0, 1);
    }
    void Open() {
        ads->OnTreasureChest();
        Quiet(1);
        ASSERT_TRUE(Showing());
    }
    bool Showing() const { return box->GetGameObject().ActiveInHierarchy(); }
    void OpenChest(int chest, int frames = 3) { Press("Chest" + std::to_string(chest), frames); }
    // Until the coins of every flight have landed.
    void Land() {
        // Bounded at 100 frames, 2 s, so a flight that never ends fails the assertion below
        // instead of hanging the run.
        for (int frame = 0; frame < 100 && plan->FlightsUnderWay() > 0; ++frame) Quiet(1);
        ASSERT_EQ(plan->FlightsUnderWay(), 0);
    }
    bool ButtonsShown() const {
        return Shown(box->_ButtonBack) && Shown(box->_ButtonVideo1) && Shown(box->_ButtonVideo3);
    }
    // Not the opposite of ButtonsShown(): with only one or two buttons up both return false, so a
    // half-shown row fails whichever check is used.
    bool NoButtons() const {
        return !Shown(box->_ButtonBack) && !Shown(box->_ButtonVideo1) && !Shown(box->_ButtonVideo3);
    }
    int MarkedCount() const {
        int marked = 0;
        for (int chest = 0; chest < box->ChestCount(); ++chest) marked += box->Marked(chest);
        return marked;
    }
    // Opens the two free chests and waits for the buttons.
    void UseTheKeys() {
        OpenChest(0);
        OpenChest(1);
        Land();
        // 0.8 s, just past the buttons' delay, which the first test finds to lie between 0.6 and
        // 0.8 s after landing.
        Quiet(40);
    }

    NewRewardBox* box = nullptr;
};

TEST_F(RewardBoxTest, TwoKeysOpenTwoChestsThenTheButtonsComeAfterTheirDelay) {
    plan->MoreAD[PlanManager::MORE_NewRewardBox] = 1;
    Open();
    EXPECT_EQ(box->ChestCount(), 9);
    EXPECT_EQ(box->KeysLeft(), 2);
    EXPECT_TRUE(NoButtons());
    host.ClearCalls();
    OpenChest(4);
    EXPECT_EQ(HostCalls("ShowVideo"), 0) << "the first chest asks nothing";
    OpenChest(7);
    EXPECT_EQ(HostCalls("ShowVideo"), 1) << "the plan's extra video at the second chest";
    EXPECT_EQ(StoredInt("MOREAD8"), 1);
    EXPECT_EQ(box->KeysLeft(), 0);
    EXPECT_EQ(MarkedCount(), 7) << "every closed chest now takes a video";
    EXPECT_TRUE(NoButtons()) << "not before the coins land";
    Land();
    // The gold is checked on landing, before the buttons' delay has run, so the credit does not
    // depend on the buttons.
    EXPECT_EQ(PlayeData::GetGold(), box->Amount(4) + box->Amount(7));
    Quiet(30);  // 0.6 s
    EXPECT_TRUE(NoButtons());
    Quiet(10);  // 0.8 s
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(box->_TextNum->GetGameObject().ActiveSelf());
}

TEST_F(RewardBoxTest, VideoKeysAndMarkedChests) {
    Open();
    UseTheKeys();
    int gold = PlayeData::GetGold();

    // One more key: the markers go, one chest opens with it, then they come back.
    Press("BoxKey1", 3);
    EXPECT_EQ(box->KeysLeft(), 1);
    EXPECT_EQ(MarkedCount(), 0);
    EXPECT_TRUE(NoButtons());
    OpenChest(2);
    Land();
    Quiet(40);
    // Nine chests less the three opened so far, 0, 1 and 2.
    EXPECT_EQ(MarkedCount(), 6);
    EXPECT_TRUE(ButtonsShown());

    // A marked chest opens after a video, and uses no key.
    host.ClearCalls();
    // One frame more than a chest opened with a key, to leave room for the video's answer.
    OpenChest(3, 4);
    EXPECT_EQ(HostCalls("ShowVideo"), 1);
    EXPECT_TRUE(box->Opened(3));
    EXPECT_EQ(box->KeysLeft(), 0);
    EXPECT_TRUE(ButtonsShown()) << "the buttons stay";

    // Three more keys, once an opening.
    Press("BoxKey3", 3);
    EXPECT_EQ(box->KeysLeft(), 3);
    EXPECT_FALSE(box->_ButtonVideo3->interactable);
    // Chests 0 to 3 are open already, so these make seven and leave 4 and 7 for the videos below.
    for (int chest : {5, 6, 8}) OpenChest(chest);
    Land();
    Quiet(40);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(box->_ButtonVideo3->interactable) << "still spent";
    EXPECT_TRUE(box->_ButtonVideo1->interactable) << "one chest is left";

    // The last two chests by video: nothing is left for a key.
    OpenChest(4, 4);
    // With chest 7 still closed a single key has a use, so its button stays live; it goes dead
    // only when the ninth chest is open.
    EXPECT_TRUE(box->_ButtonVideo1->interactable);
    OpenChest(7, 4);
    Land();
    EXPECT_EQ(box->ChestsOpened(), 9);
    EXPECT_FALSE(box->_ButtonVideo1->interactable);
    EXPECT_FALSE(box->_ButtonVideo3->interactable);
    // Each chest pays one entry of GoldArr, so with all nine open the total is the sum of the
    // array, whichever chest held which amount.
    int all = std::accumulate(plan->GoldArr.begin(), plan->GoldArr.end(), 0);
    EXPECT_EQ(PlayeData::GetGold(), all) << "every chest credited once";
    EXPECT_GT(PlayeData::GetGold(), gold);
    Press("BoxBack");
    EXPECT_FALSE(Showing());
}

TEST_F(RewardBoxTest, AFailedOrUnansweredVideoChangesNothing) {
    Open();
    UseTheKeys();
    // Both modes run on the same opening, so anything the failed videos altered would still show
    // in the second pass. The figures are those UseTheKeys() leaves: no keys, and seven of nine
    // chests marked.
    for (HostMode mode : {HostMode::Fail, HostMode::Never}) {
        SCOPED_TRACE(int(mode));
        host.SetMode(mode);
        Press("BoxKey1", 4);
        Press("BoxKey3", 4);
        OpenChest(5, 4);
        EXPECT_EQ(box->KeysLeft(), 0);
        EXPECT_FALSE(box->Opened(5));
        EXPECT_EQ(MarkedCount(), 7);
        EXPECT_TRUE(ButtonsShown());
        EXPECT_TRUE(box->_ButtonVideo3->interactable);
    }
}

TEST_F(RewardBoxTest, ClosedWhileTheCoinsFlyEachChestIsCreditedOnceAndTheNextOpeningStartsAfresh) {
    Open();
    OpenChest(0, 2);
    OpenChest(1, 2);
    ASSERT_EQ(plan->FlightsUnderWay(), 2);
    int owed = box->Amount(0) + box->Amount(1);
    // The plan owns the flights, so hiding the box does not stop them or their credit. The 40
    // frames after landing also let the old opening's button delay run out before the box is
    // opened again.
    box->GetGameObject().SetActive(false);
    Land();
    Quiet(40);
    EXPECT_EQ(PlayeData::GetGold(), owed);
    Open();
    EXPECT_EQ(box->KeysLeft(), 2);
    EXPECT_EQ(box->ChestsOpened(), 0);
    EXPECT_EQ(MarkedCount(), 0);
    EXPECT_TRUE(NoButtons()) << "the last opening's buttons do not come up in this one";
}

TEST_F(RewardBoxTest, TheButtonsChangePlacesOnTheFourthToSixthAndTenthToTwelfthOpenings) {
    std::vector<Vector3> original = box->ButtonPlaces();
    auto sorted = [](std::vector<Vector3> places) {
        std::sort(places.begin(), places.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; });
        return places;
    };
    // One empty entry fills index 0, so that seen[4] is the fourth opening.
    std::vector<std::vector<Vector3>> seen(1);  // index = opening
    for (int opening = 1; opening <= 15; ++opening) {
        Open();
        seen.push_back(box->ButtonPlaces());
        box->GetGameObject().SetActive(false);
        // Sorting by x drops the order, so this checks only that the buttons trade their three
        // places and never land anywhere else.
        EXPECT_EQ(sorted(seen.back()), sorted(original)) << "the same three places, opening " << opening;
    }
    // Openings 1 to 3 keep the original order, 4 to 6 may shuffle it, and 7 to 9 hold what the
    // sixth left; 10 to 12 shuffle again and 13 to 15 hold the twelfth's.
    for (int opening : {1, 2, 3}) EXPECT_EQ(seen[size_t(opening)], original) << opening;
    for (int opening : {7, 8, 9}) EXPECT_EQ(seen[size_t(opening)], seen[6]) << opening;
    for (int opening : {13, 14, 15}) EXPECT_EQ(seen[size_t(opening)], seen[12]) << opening;
    // A shuffle can give back the first order by chance, so no single opening is required to
    // differ. Three places have six orders; if all are equally likely, six such results in a row
    // come once in 46656 runs.
    int moved = 0;
    for (int opening : {4, 5, 6, 10, 11, 12}) moved += seen[size_t(opening)] != original;
    EXPECT_GT(moved, 0) << "six shuffles all kept the first order";
}

TEST_F(RewardBoxTest, TheGoogleFlavourNeverOpensItAndRunsTheCloseAction) {
    plan->AdType = ADTYPE::Google;
    int closed = 0;
    box->Show([](int, GameObject*) {}, [&] { ++closed; });
    Quiet(1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardBoxTest, ThePlainBoxPaysAtOnceWithOneKeyAndShowsItsNotice) {
    GameObject* made = Instantiate("Velkarn/UI/RewardBox", Vector3{}, Quat::Identity());
    ASSERT_NE(made, nullptr);
    // Hidden until the fields below are set, so the plain box is not shown half wired.
    made->SetActive(false);
    // The same panel with the plain box's behaviour in place of the new one's.
    made->GetTransform().SetParent(
        &box->GetGameObject().GetTransform().Parent()->GetGameObject().GetTransform(), false);
    made->SetName("PlainBox");
    // The references are taken from the copy's own component, so they point into the copy and not
    // into the scene's box.
    NewRewardBox* was = made->GetComponent<NewRewardBox>();
    RewardBox& plain = made->AddComponent<RewardBox>();
    plain._ButtonBack = was->_ButtonBack;
    plain._ButtonVideo1 = was->_ButtonVideo1;
    plain._ButtonVideo3 = was->_ButtonVideo3;
    plain.ContentObject = was->ContentObject;
    plain._TextNum = was->_TextNum;
    plain._delog = was->_delog;
    plain._OpenSprite = was->_OpenSprite;
    plain._CloseSprite = was->_CloseSprite;
    // Switched off so that two behaviours do not both run the same panel.
    made->GetComponent<NewRewardBox>()->SetEnabled(false);
    std::vector<int> paid;
    plain.Show([&](int amount, GameObject*) { paid.push_back(amount); });
    Quiet(1);
    EXPECT_EQ(plain._TextNum->text, "1");
    Transform* chest0 = plain.ContentObject->GetTransform().GetChild(0);
    Transform* chest1 = plain.ContentObject->GetTransform().GetChild(1);
    // Invoked on the copy's own child, since a press by name could reach the scene's box instead.
    // No frame passes before the checks, so payment, key count and buttons must all change inside
    // the click.
    chest0->GetGameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(paid, std::vector<int>{plain.Amount(0)}) << "paid at once, no coins";
    EXPECT_EQ(plan->FlightsUnderWay(), 0);
    EXPECT_EQ(plain._TextNum->text, "0");
    EXPECT_TRUE(Shown(plain._ButtonBack) && Shown(plain._ButtonVideo1)) << "at once";
    chest1->GetGameObject().GetComponent<Button>()->onClick.Invoke();
    Quiet(1);
    EXPECT_TRUE(plain._delog->ActiveSelf()) << "no key: the notice";
    EXPECT_EQ(paid.size(), 1u);
    // With the frame before it this makes 1.62 s, just past the notice's time.
    Quiet(80);
    EXPECT_FALSE(plain._delog->ActiveSelf()) << "gone after 1.5 s";
    plain._ButtonVideo3->onClick.Invoke();
    Quiet(3);
    EXPECT_EQ(plain._TextNum->text, "3");
    EXPECT_FALSE(Shown(plain._ButtonBack));
}

}  // namespace
