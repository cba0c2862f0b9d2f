/*
 * Drives toggles with real taps through the input system and checks their state, their mark and
 * who gets told. ToggleWorld adds toggles to the canvas and logs each change notification as
 * "name=on" or "name=off", in the order they arrive. The tests compare that log as a whole, so an
 * extra or missing notification fails as well as a wrong one.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

namespace {

struct ToggleWorld : UiWorld {
    std::vector<Toggle*> toggles;
    std::vector<std::string> told;

    // The starting state is set silently and before the listener is added, so the log begins
    // empty. The mark is a child lying over the middle of the box, so a tap there must still reach
    // the toggle on its parent.
    Toggle& AddToggle(const std::string& name, Vector2 at, bool on) {
        Image& box = MakeBox(name, nullptr, {100, 100}, at);
        Image& mark = MakeBox(name + "Mark", &box.GetTransform(), {60, 60});
        auto& toggle = box.GetGameObject().AddComponent<Toggle>();
        toggle.graphic = &mark;
        toggle.SetIsOnWithoutNotify(on);
        toggle.onValueChanged.AddListener(
            [this, name](bool v) { told.push_back(name + (v ? "=on" : "=off")); });
        toggles.push_back(&toggle);
        return toggle;
    }
    float MarkAlpha(Toggle& toggle) { return toggle.graphic->RendererAlpha(); }
};

}  // namespace

TEST(Toggle, ClickFlipsItAndShowsTheMark) {
    ToggleWorld ui;
    Toggle& toggle = ui.AddToggle("Video", {0, 0}, true);
    EXPECT_FLOAT_EQ(ui.MarkAlpha(toggle), 1);
    ui.Tap({540, 960});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(ui.MarkAlpha(toggle), 0);
    ui.Tap({540, 960});
    EXPECT_TRUE(toggle.IsOn());
    // The first call changes the state without telling, and the second finds it already off;
    // neither may add to the log.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    EXPECT_EQ(ui.told, (std::vector<std::string>{"Video=off", "Video=on"})) << "only real changes are told";
    toggle.interactable = false;
    ui.Tap({540, 960});
    EXPECT_FALSE(toggle.IsOn());
}

TEST(Toggle, GroupKeepsThemExclusive) {
    struct Case {
        bool allowSwitchOff;
        std::vector<bool> afterTappingTheOneOn;
    } cases[] = {{false, {false, false, true}}, {true, {false, false, false}}};
    for (const Case& c : cases) {
        ToggleWorld ui;
        auto& group = ui.MakeRect("Group", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})
                          .GetGameObject()
                          .AddComponent<ToggleGroup>();
        group.allowSwitchOff = c.allowSwitchOff;
        const char* names[] = {"T0", "T1", "T2"};
        // Boxes 100 wide sit at -200, 0 and 200, so they don't overlap. Only T0 starts on, so
        // joining the group has no conflict to settle and tells nothing.
        for (int i = 0; i < 3; ++i) ui.AddToggle(names[i], {-200.0f + 200 * i, 0}, i == 0).SetGroup(&group);
        ui.Tap({540 + 200, 960});
        EXPECT_FALSE(ui.toggles[0]->IsOn());
        EXPECT_TRUE(ui.toggles[2]->IsOn());
        EXPECT_EQ(ui.told, (std::vector<std::string>{"T0=off", "T2=on"}));
        EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{ui.toggles[2]});
        // A second tap on the toggle that is now on: the group refuses to lose its last active one
        // unless allowSwitchOff is set.
        ui.Tap({540 + 200, 960});
        std::vector<bool> on;
        for (Toggle* t : ui.toggles) on.push_back(t->IsOn());
        EXPECT_EQ(on, c.afterTappingTheOneOn) << "allowSwitchOff " << c.allowSwitchOff;
    }
}
