/*
 * Drives keyboard, pointer and scripted gestures through a UiWorld and checks what behaviours and
 * buttons notice. Input is fed or a gesture requested first, then ui.Frames() runs the frames in
 * which it shows, and then the results are read. UiAutomation calls that refuse return false with
 * a reason in error; accepted ones play out over later frames, so the number of frames run
 * matters.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

namespace {

// What Input said during each Update.
class InputReader : public Behaviour {
public:
    std::vector<std::string> seen;
    void Update() override {
        std::string line;
        // The three key queries spell the name differently while it is fed as "Space", so a
        // case-sensitive lookup would drop words from the entries.
        if (Input::GetKeyDown("space")) line += "down ";
        if (Input::GetKey("SPACE")) line += "held ";
        if (Input::GetKeyUp("Space")) line += "up ";
        if (Input::GetMouseButtonDown(0)) line += "press ";
        if (Input::GetMouseButton(0)) line += "pointer ";
        if (Input::GetMouseButtonUp(0)) line += "release ";
        if (Input::GetMouseButton(1)) line += "right ";
        seen.push_back(line);
    }
};

}  // namespace

TEST(Input, EdgesLastOneFrameAndKeyNamesAreCaseBlind) {
    UiWorld ui;
    auto& reader = ui.engine.GetScene().CreateObject("Reader").AddComponent<InputReader>();
    ui.Frames();
    Input::FeedKeyDown("Space");
    ui.Frames(2);
    Input::FeedKeyUp("Space");
    Input::FeedPointerDown({10, 20});
    ui.Frames();
    EXPECT_EQ(Input::MousePosition(), Vector3(10, 20, 0));
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::FeedPointerMove({30, 40});
    Input::FeedPointerUp({30, 40});
    ui.Frames(2);
    // Six entries for 1 + 2 + 1 + 2 frames. The fourth holds the key's release and the pointer's
    // press together, since both were fed before that frame, and "held" is already gone in it.
    EXPECT_EQ(reader.seen,
              (std::vector<std::string>{"", "down held ", "held ", "up press pointer ", "release ", ""}));
    EXPECT_EQ(Input::MousePosition(), Vector3(30, 40, 0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::AnyKey());
}

TEST(Input, TapWithinOneFrameStillClicks) {
    UiWorld ui;
    int clicks = 0;
    ui.MakeBox("Go", nullptr, {200, 200}).GetGameObject().AddComponent<Button>().onClick.AddListener([&] {
        ++clicks;
    });
    // (540, 960) is the centre of the 1080 x 1920 screen, where the box lies. Both events come
    // before any frame, so the one frame must handle press and release in turn, not just the final
    // state.
    Input::FeedPointerDown({540, 960});
    Input::FeedPointerUp({540, 960});
    ui.Frames();
    EXPECT_EQ(clicks, 1);
}

TEST(UiAutomation, ClickTapsTheNamedObject) {
    UiWorld ui;
    std::vector<std::string> clicked;
    for (const char* name : {"Home", "Start"}) {
        // Home sits 300 above the centre and Start 300 below; at 120 high they do not overlap.
        Image& image = ui.MakeBox(name, nullptr, {300, 120}, {0, name[0] == 'H' ? 300.0f : -300.0f});
        image.GetGameObject().AddComponent<Button>().onClick.AddListener(
            [&clicked, name] { clicked.push_back(name); });
    }
    // Shares the name Start but is inactive and has no Button; if the lookup chose it, "Start"
    // would not reach clicked.
    GameObject& inactive = ui.MakeBox("Start", nullptr, {300, 120}).GetGameObject();
    inactive.SetActive(false);
    std::string error;
    ASSERT_TRUE(UiAutomation::Click("Start", error)) << error;
    ASSERT_TRUE(UiAutomation::Click("Home", error)) << error;
    ui.Frames();
    EXPECT_TRUE(clicked.empty()) << "a tap is down in one frame and up in the next";
    // Two taps of two frames need four frames, one of which has run. The taps play in the order
    // they were asked for.
    ui.Frames(3);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Start", "Home"}));
    EXPECT_FALSE(ui.engine.GetSystem<EventSystem>().GetInput().IsPlayingGesture());
}

TEST(UiAutomation, ClickRefusesWhatCannotBeTapped) {
    using Setup = std::function<void(UiWorld&)>;
    struct Case {
        const char* what;
        Setup setup;
        // A fragment the error must contain, not the whole text; the shorter "no active UI object
        // of that name" would also match the longer canvas message.
        const char* says;
    } cases[] = {
        {"unknown", [](UiWorld&) {}, "no active UI object of that name"},
        {"inactive",
         [](UiWorld& ui) {
             ui.MakeBox("Target", nullptr, {100, 100}).GetGameObject().SetActive(false);
         },
         "no active UI object of that name"},
        {"not on a canvas",
         [](UiWorld& ui) { ui.engine.GetScene().CreateObject("Target").AddComponent<RectTransform>(); },
         "no active UI object of that name on an enabled canvas"},
        {"covered",
         [](UiWorld& ui) {
             ui.MakeBox("Target", nullptr, {100, 100});
             ui.MakeBox("Blocker", nullptr, {1080, 1920});
         },
         "Blocker covers it at (540, 960)"},
        {"nothing takes the pointer",
         [](UiWorld& ui) {
             ui.MakeBox("Target", nullptr, {100, 100}).raycastTarget = false;
         },
         "nothing at (540, 960) takes the pointer"},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        c.setup(ui);
        std::string error;
        EXPECT_FALSE(UiAutomation::Click("Target", error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find("click"), std::string::npos) << "the script names the line itself: " << error;
    }
}

TEST(UiAutomation, DragPlaysOutOverItsSeconds) {
    UiWorld ui;
    Image& area = ui.MakeBox("Steering", nullptr, {1080, 1920});
    auto& probe = area.GetGameObject().AddComponent<PointerProbe>();
    std::vector<std::string> journal;
    probe.journal = &journal;
    std::string error;
    // At 60 frames a second 0.5 s gives 30 moves of 600 / 30 = 20. The 40 frames run leave room
    // for the press and the release.
    ASSERT_TRUE(UiAutomation::Drag(600, 0, 0.5f, error)) << error;
    ui.Frames(40);
    Vector2 total{0, 0};
    for (Vector2 d : probe.dragDeltas) total += d;
    EXPECT_NEAR(total.x, 600, 1e-3f);
    EXPECT_EQ(total.y, 0);
    ASSERT_EQ(probe.dragDeltas.size(), 30u) << "one move a frame for 0.5 s at 60 frames a second";
    EXPECT_NEAR(probe.dragDeltas[0].x, 20, 1e-3f);
    EXPECT_EQ(journal.back(), "Steering.EndDrag");
    EXPECT_FALSE(ui.engine.GetSystem<EventSystem>().GetInput().IsPlayingGesture());
    EXPECT_FALSE(UiAutomation::Drag(1, 1, -1, error));
    EXPECT_NE(error.find("seconds"), std::string::npos);
}

TEST(UiAutomation, KeyIsHeldForOneFrame) {
    UiWorld ui;
    std::string error;
    ASSERT_TRUE(UiAutomation::Key("Escape", error)) << error;
    ui.Frames();
    // Read after the frame has run: its state stays readable until the next frame, which turns
    // down into up.
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    ui.Frames();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));
    EXPECT_FALSE(UiAutomation::Key("", error));
}
