/*
 * Drives a Button the way a finger would and checks what comes of it: how many clicks are heard,
 * which tint or scale shows, and in what order the click callbacks run. A finger at (540, 960)
 * lands in the middle of the 1080 x 1920 screen, where ButtonWorld puts its box. One test loads a
 * dialog from a template instead, and its calls reach ClickTarget, which reports through a static
 * pointer that must be set before the click.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/resources/TempAssets.h"

namespace {

// The box is centred, so it covers x 340 to 740 and y 885 to 1035. The listener captures this, so
// a ButtonWorld must stay where it was built.
struct ButtonWorld : UiWorld {
    Button* button = nullptr;
    int clicks = 0;
    ButtonWorld() {
        Image& image = MakeBox("Start", nullptr, {400, 150});
        button = &image.GetGameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
};

// Says which of its methods a button's template calls reached.
class ClickTarget : public Behaviour {
public:
    // Static, so a test can set it before the template loader creates the component. It must point
    // at a live vector whenever one of the methods runs.
    static inline std::vector<std::string>* heard = nullptr;
    void OnClose() { heard->push_back("OnClose"); }
    void OnVideo() { heard->push_back("OnVideo"); }
    void DescribeMethods(MethodTable& m) override {
        m.Add("OnClose", &ClickTarget::OnClose);
        m.Add("OnVideo", &ClickTarget::OnVideo);
    }
};
REGISTER_COMPONENT(ClickTarget);

}  // namespace

// A press turns into a drag once the finger is 10 pixels from where it went down, measured in a
// straight line: (6, 8) has length 10 and gives no click, while 9.9 still clicks.
TEST(Button, ClicksOncePerTapAndNotAfterADrag) {
    struct Case {
        Vector2 wander;  // how far the finger moves before it lifts
        int clicks;
    } cases[] = {
        {{0, 0}, 1}, {{5, 0}, 1}, {{0, -9.9f}, 1}, {{10, 0}, 0}, {{6, 8}, 0}, {{40, 0}, 0},
    };
    for (const Case& c : cases) {
        ButtonWorld ui;
        Vector2 at{540, 960};
        ui.Down(at);
        if (c.wander != Vector2(0, 0)) ui.Move(at + c.wander);
        ui.Up(at + c.wander);
        ui.Frames(3);
        EXPECT_EQ(ui.clicks, c.clicks) << "wander " << c.wander.x << ", " << c.wander.y;
    }
    // Going 40 pixels out makes this press a drag until it lifts; the two taps after it show that
    // nothing of that stays behind.
    ButtonWorld ui;
    ui.Down({540, 960});
    ui.Move({580, 960});
    ui.Move({540, 960});
    ui.Up({540, 960});
    EXPECT_EQ(ui.clicks, 0) << "a drag that comes back is still a drag";
    ui.Tap({540, 960});
    ui.Tap({540, 960});
    EXPECT_EQ(ui.clicks, 2);
}

TEST(Button, NoClickWhileItCannotBeUsed) {
    using Setup = std::function<void(ButtonWorld&)>;
    struct Case {
        const char* what;
        Setup setup;
        int clicks;
    } cases[] = {
        {"usable", [](ButtonWorld&) {}, 1},
        {"not interactable", [](ButtonWorld& ui) { ui.button->interactable = false; }, 0},
        {"button disabled", [](ButtonWorld& ui) { ui.button->SetEnabled(false); }, 0},
        {"group above not interactable",
         [](ButtonWorld& ui) { ui.canvasObject->AddComponent<CanvasGroup>().interactable = false; }, 0},
        {"own group ignores the parent's",
         [](ButtonWorld& ui) {
             // Alone this would block the click, as in the case above; the button's own group cuts
             // the link to it.
             ui.canvasObject->AddComponent<CanvasGroup>().interactable = false;
             ui.button->GetGameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
         },
         1},
        {"disabled group counts for nothing",
         [](ButtonWorld& ui) {
             auto& group = ui.canvasObject->AddComponent<CanvasGroup>();
             group.interactable = false;
             group.SetEnabled(false);
         },
         1},
    };
    for (const Case& c : cases) {
        ButtonWorld ui;
        c.setup(ui);
        ui.Tap({540, 960});
        EXPECT_EQ(ui.clicks, c.clicks) << c.what;
    }
}

TEST(Button, TintShowsThePressAndTheDisabledState) {
    ButtonWorld ui;
    Image& image = *ui.button->GetComponent<Image>();
    ui.Frames();
    EXPECT_EQ(image.TintColor(), ui.button->normalColor);
    ui.Down({540, 960});
    EXPECT_EQ(image.TintColor(), ui.button->pressedColor);
    // The box ends at y 1035, so 1200 is outside while the press is still held.
    ui.Move({540, 1200});
    EXPECT_EQ(image.TintColor(), ui.button->normalColor) << "the finger left it";
    ui.Move({540, 960});
    EXPECT_EQ(image.TintColor(), ui.button->pressedColor) << "and came back";
    ui.Up({540, 960});
    EXPECT_EQ(image.TintColor(), ui.button->normalColor);
    ui.button->interactable = false;
    ui.Frames();
    EXPECT_EQ(image.TintColor(), ui.button->disabledColor);
    // Red 1 and alpha 1 times the disabled tint give 0.78 and 0.5; green and blue stay 0 under any
    // tint.
    image.color = Color{1, 0, 0, 1};
    ui.Frames();
    ASSERT_EQ(ui.engine.GetSystem<CanvasSystem>().DrawList().items.size(), 1u);
    EXPECT_EQ(ui.engine.GetSystem<CanvasSystem>().DrawList().items[0].color, (Color{0.78f, 0, 0, 0.5f}))
        << "drawn in its colour times the tint; the colour itself untouched";
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
}

TEST(Button, ScaleTransitionShrinksWhilePressed) {
    ButtonWorld ui;
    ui.button->transition = Selectable::Transition::Scale;
    ui.button->GetTransform().SetLocalScale({2, 2, 2});
    ui.Down({540, 960});
    // Pressing multiplies the scale already set, 2 x 0.9 = 1.8, and the release must bring back 2,
    // not 1.
    EXPECT_EQ(ui.button->GetTransform().LocalScale(), Vector3(1.8f, 1.8f, 1.8f));
    ui.Up({540, 960});
    EXPECT_EQ(ui.button->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, TemplateCallsRunBeforeCodeListeners) {
    std::vector<std::string> heard;
    ClickTarget::heard = &heard;
    Engine engine;
    TempAssets assets;
    Resources::SetRoot(assets.Root());
    // onClickTargets and onClickMethods pair up by position, so two entries in each list make two
    // calls.
    assets.Write("UI/Dialog", R"({
      "name": "Dialog",
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     {"type": "ClickTarget"}],
      "children": [{"name": "Close", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 100]},
        {"type": "Image", "sprite": "rounded"},
        {"type": "Button", "onClickTargets": [{"ref": ""}, {"ref": ""}], "onClickMethods": ["OnClose", "OnVideo"]}]}]
    })");
    GameObject& canvasObject = engine.GetScene().CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject* dialog = Instantiate("UI/Dialog", &canvasObject.GetTransform());
    ASSERT_NE(dialog, nullptr) << Resources::LastError();
    auto* button = dialog->GetTransform().Find("Close")->GetGameObject().GetComponent<Button>();
    button->onClick.AddListener([&] { heard.push_back("code"); });
    std::string error;
    ASSERT_TRUE(UiAutomation::Click("Close", error)) << error;
    for (int i = 0; i < 3; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnClose", "OnVideo", "code"}));
    // The static outlives this test's vector.
    ClickTarget::heard = nullptr;
}

TEST(Button, ListenersReplacedWhileClicking) {
    ButtonWorld ui;
    std::vector<int> order;
    ui.button->onClick.RemoveAllListeners();
    int first = ui.button->onClick.AddListener([&] {
        order.push_back(1);
        // The list is emptied while it is being called, and this closure still uses its captures
        // afterwards. Listener 2 must still run in this click, and 3 must wait for the next.
        ui.button->onClick.RemoveAllListeners();
        ui.button->onClick.AddListener([&] { order.push_back(3); });
    });
    ui.button->onClick.AddListener([&] { order.push_back(2); });
    ui.Tap({540, 960});
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "the listeners as they were when the click came";
    ui.Tap({540, 960});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The first listener is already gone by now; removing it again must leave the new one in
    // place.
    ui.button->onClick.RemoveListener(first);
    EXPECT_EQ(ui.button->onClick.ListenerCount(), 1u);
}
