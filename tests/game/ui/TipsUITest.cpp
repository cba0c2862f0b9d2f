/*
 * Follows a tip message from the moment it is instantiated until it removes itself. A message
 * starts transparent; Show sets its text, makes it opaque, fits the text and background to the
 * wording and begins a two second life. The tests count time in frames of 0.02 s and hold each
 * message through a Ref, which turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "platform/ui/UI.h"
#include "ui/TipsUI.h"

namespace {

// Messages from the game's own template on a canvas, as the plan's ShowTips makes them.
class TipsMessages : public GameFixture {
protected:
    TipsMessages() {
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        canvas = &Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    TipsUI& Make() {
        GameObject* made = Instantiate("Velkarn/UI/TipsUI", &canvas->GetTransform());
        EXPECT_NE(made, nullptr) << Resources::LastError();
        made->GetTransform().SetLocalPosition({0, 0, 0});
        return *made->GetComponent<TipsUI>();
    }

    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(TipsMessages, HiddenWhenMadeThenShownForTwoSecondsAroundItsText) {
    TipsUI& tips = Make();
    // Taken while the message lives, because tips itself must not be used after the object is
    // destroyed.
    Ref<GameObject> message(&tips.GetGameObject());
    auto* group = tips.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    Text* text = tips.GetGameObject().GetComponentInChildren<Text>(true);
    ASSERT_NE(text, nullptr);
    auto* textRect = text->GetGameObject().GetComponent<RectTransform>();
    tips.Show("金币不足");
    EXPECT_EQ(text->text, "金币不足");
    EXPECT_EQ(group->alpha, 1);
    // Sized at once, not at the next draw, and the background keeps its margin round it.
    EXPECT_NEAR(textRect->SizeDelta().x, text->PreferredWidth(), 0.5f);
    EXPECT_GT(textRect->SizeDelta().x, 0);
    auto* bg = tips.GetTransform().GetChild(0)->GetGameObject().GetComponent<RectTransform>();
    EXPECT_EQ(bg->SizeDelta(), textRect->SizeDelta() + TipsUI::Padding);
    // Kept as a plain number, since the background is destroyed with its message before the longer
    // one is measured.
    float wide = bg->SizeDelta().x;
    Frames(95);  // 1.9 s
    EXPECT_TRUE(message);
    // Ten more frames make 105, or 2.1 s, just past the limit, while the 95 before them stop just
    // short of it.
    Frames(10);
    EXPECT_FALSE(message) << "gone 2 s after Show";
    TipsUI& longer = Make();
    longer.Show("Not enough gold for this upgrade");
    EXPECT_GT(longer.GetTransform().GetChild(0)->GetGameObject().GetComponent<RectTransform>()->SizeDelta().x,
              wide);
}

TEST_F(TipsMessages, TwoMessagesInARowEachLiveTheirOwnTwoSeconds) {
    Ref<GameObject> first(&Make().GetGameObject());
    first->GetComponent<TipsUI>()->Show("一");
    Frames(50);
    Ref<GameObject> second(&Make().GetGameObject());
    second->GetComponent<TipsUI>()->Show("二");
    // The first message has now had 50 + 55 = 105 frames and the second 55, or 1.1 s, so a timer
    // shared by both would fail one of the two checks. Another 50 frames bring the second to 105
    // as well.
    Frames(55);  // 2.1 s after the first
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    Frames(50);
    EXPECT_FALSE(second);
}
