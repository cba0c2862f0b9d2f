/*
 * Feeds a single finger's presses, moves and releases through the engine and checks which
 * components hear of them, in what order and with what movement. Probes in a ProbeWorld write
 * their events into one shared journal, which Take returns and empties, so a check sees what came
 * since the last one. The tests cover drags on scaled canvases, overlapping targets, events passed
 * up to parents and objects that vanish while being told of a press. Positions are screen pixels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiWorld.h"

namespace {

// A probe on a box of `size` centred on the screen (1080 x 1920 unless told).
struct ProbeWorld : UiWorld {
    std::vector<std::string> journal;
    using UiWorld::UiWorld;

    // The probe shares its object with an Image, which gives the pointer something to hit. It
    // keeps the address of this world's journal, so the world must not move while the probe lives.
    PointerProbe& Probe(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
        Image& image = MakeBox(name, parent, size, at);
        auto& probe = image.GetGameObject().AddComponent<PointerProbe>();
        probe.journal = &journal;
        return probe;
    }
    std::string Take() {
        std::string joined = Join(journal);
        journal.clear();
        return joined;
    }
};

}  // namespace

TEST(EventSystem, TapsAndDragsArriveInOrder) {
    ProbeWorld ui;
    PointerProbe& area = ui.Probe("Area", nullptr, {1080, 1920});
    ui.Tap({540, 960});
    EXPECT_EQ(ui.Take(), "Area.Down Area.Up Area.Click");
    // Four steps of 25 pixels. The first already starts the drag and its full 25 is reported, so
    // BeginDrag is followed by four Drags; a release after a drag gives no Click.
    ui.DragPointer({500, 900}, {600, 900}, 4);
    EXPECT_EQ(
        ui.Take(),
        "Area.Down Area.BeginDrag Area.Drag Area.Drag Area.Drag Area.Drag Area.Up Area.Drop Area.EndDrag");
    EXPECT_EQ(area.dragDeltas, std::vector<Vector2>(4, Vector2(25, 0)));
}

// However the canvas is scaled or nested, a drag reports the finger's own pixels.
TEST(EventSystem, DragDeltasStayInScreenPixels) {
    struct Case {
        const char* what;
        int width, height;
        bool nested;
        float parentScale;
    } cases[] = {
        {"reference screen", 1080, 1920, false, 1},
        {"half-size screen", 540, 960, false, 1},
        {"tall screen", 1080, 2400, false, 1},
        {"nested canvas", 540, 960, true, 1},
        {"nested canvas under a scaled parent", 540, 960, true, 2},
    };
    for (const Case& c : cases) {
        ProbeWorld ui(c.width, c.height);
        Transform* parent = &ui.Root();
        if (c.nested) {
            // The extra scale goes on a holder between the two canvases, so it reaches the probe
            // without touching either canvas's own transform.
            RectTransform& holder = ui.MakeRect("Holder", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
            holder.GetTransform().SetLocalScale({c.parentScale, c.parentScale, 1});
            RectTransform& inner =
                ui.MakeRect("Inner", &holder.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
            inner.GetGameObject().AddComponent<Canvas>();
            parent = &inner.GetTransform();
        }
        PointerProbe& area = ui.Probe("Area", parent, {600, 600});
        Vector2 centre{c.width * 0.5f, c.height * 0.5f};
        // (-60, 30) in 3 steps is (-20, 10) each. Measured in the units of a canvas at scale 0.5
        // it would read (-40, 20) instead.
        ui.DragPointer(centre, centre + Vector2{-60, 30}, 3);
        EXPECT_EQ(ui.Take(),
                  "Area.Down Area.BeginDrag Area.Drag Area.Drag Area.Drag Area.Up Area.Drop Area.EndDrag")
            << c.what;
        EXPECT_EQ(area.dragDeltas, std::vector<Vector2>(3, Vector2(-20, 10))) << c.what;
    }
}

TEST(EventSystem, MovesWithinAFrameMakeOneDelta) {
    ProbeWorld ui;
    PointerProbe& area = ui.Probe("Area", nullptr, {1080, 1920});
    ui.Down({100, 100});
    // Fed straight to Input with no frame between the two, so the delta runs from the press to the
    // last point: 130 - 100 and 104 - 100, not just the last hop of 20.
    Input::FeedPointerMove({110, 100});
    Input::FeedPointerMove({130, 104});
    ui.Frames();
    EXPECT_EQ(area.dragDeltas, std::vector<Vector2>{Vector2(30, 4)});
}

// The steering code keeps the record and reads its delta in later physics steps.
TEST(EventSystem, RecordKeepsItsAddressAndReadsZeroWhileHeldStill) {
    struct Keeper : PointerProbe {
        PointerEventData* kept = nullptr;
        void OnDrag(PointerEventData& e) override {
            PointerProbe::OnDrag(e);
            kept = &e;
        }
    };
    UiWorld ui;
    Image& image = ui.MakeBox("Area", nullptr, {1080, 1920});
    auto& keeper = image.GetGameObject().AddComponent<Keeper>();
    ui.Down({500, 500});
    ui.Move({520, 500});
    ASSERT_NE(keeper.kept, nullptr);
    // A kept pointer stays good because the system reuses one record for the pointer instead of
    // making one for each event.
    EXPECT_EQ(keeper.kept, &ui.engine.GetSystem<EventSystem>().Pointer());
    EXPECT_EQ(keeper.kept->delta, Vector2(20, 0));
    ui.Frames();
    EXPECT_EQ(keeper.kept->delta, Vector2(0, 0)) << "the finger held still for a frame";
    EXPECT_EQ(keeper.dragDeltas.size(), 1u) << "no drag event without movement";
    // Only 5 pixels, less than it takes to start a drag, but this drag is already under way, so
    // the move counts at once.
    ui.Move({515, 500});
    EXPECT_EQ(keeper.kept->delta, Vector2(-5, 0));
}

// Two overlapping boxes, "Top" made after "Bottom" unless a case says otherwise.
TEST(EventSystem, TopMostTargetTakesThePress) {
    using Setup = std::function<void(UiWorld&, Image & top, Image & bottom)>;
    // Each setup changes the pair after both exist. The pressed point (600, 960) lies in both,
    // since Bottom spans x 390 to 690 and Top x 490 to 790, so the stacking rules decide who gets
    // the press.
    struct Case {
        const char* what;
        Setup setup;
        const char* pressed;
    } cases[] = {
        {"later sibling", [](UiWorld&, Image&, Image&) {}, "Top"},
        {"sibling order changed",
         [](UiWorld&, Image& top, Image&) { top.GetTransform().SetAsFirstSibling(); }, "Bottom"},
        {"child over parent",
         [](UiWorld&, Image& top, Image& bottom) {
             // false keeps the local placement, and as Bottom is centred on the canvas, Top stays
             // where it was.
             top.GetTransform().SetParent(&bottom.GetTransform(), false);
         },
         "Top"},
        {"raycastTarget off", [](UiWorld&, Image& top, Image&) { top.raycastTarget = false; }, "Bottom"},
        {"graphic disabled", [](UiWorld&, Image& top, Image&) { top.SetEnabled(false); }, "Bottom"},
        {"object inactive", [](UiWorld&, Image& top, Image&) { top.GetGameObject().SetActive(false); },
         "Bottom"},
        {"fully transparent still takes it", [](UiWorld&, Image& top, Image&) { top.color = Color::Clear; },
         "Top"},
        {"group lets the pointer through",
         [](UiWorld&, Image& top, Image&) {
             top.GetGameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
         },
         "Bottom"},
        {"group not interactable still blocks",
         [](UiWorld&, Image& top, Image&) {
             top.GetGameObject().AddComponent<CanvasGroup>().interactable = false;
         },
         "Top"},
        {"bottom on a canvas sorted higher",
         [](UiWorld& ui, Image&, Image& bottom) {
             GameObject& other = ui.engine.GetScene().CreateObject("Overlay");
             other.AddComponent<Canvas>().sortingOrder = 1;
             bottom.GetTransform().SetParent(&other.GetTransform(), false);
         },
         "Bottom"},
        {"bottom in a nested canvas with its own order",
         [](UiWorld& ui, Image&, Image& bottom) {
             RectTransform& holder = ui.MakeRect("Holder", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
             // Sent to the back, so that by tree order everything under the holder would lie below
             // Top; overrideSorting is what lifts it.
             holder.GetTransform().SetAsFirstSibling();
             auto& nested = holder.GetGameObject().AddComponent<Canvas>();
             nested.overrideSorting = true;
             nested.sortingOrder = 2;
             bottom.GetTransform().SetParent(&holder.GetTransform(), false);
         },
         "Bottom"},
        {"nested canvas without its own order stays in line",
         [](UiWorld& ui, Image&, Image& bottom) {
             RectTransform& holder = ui.MakeRect("Holder", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
             holder.GetTransform().SetAsFirstSibling();
             // overrideSorting is not turned on here, so the 2 has no effect and the holder keeps
             // its place at the back.
             holder.GetGameObject().AddComponent<Canvas>().sortingOrder = 2;
             bottom.GetTransform().SetParent(&holder.GetTransform(), false);
         },
         "Top"},
    };
    for (const Case& c : cases) {
        ProbeWorld ui;
        PointerProbe& bottom = ui.Probe("Bottom", nullptr, {300, 300});
        PointerProbe& top = ui.Probe("Top", nullptr, {300, 300}, {100, 0});
        c.setup(ui, *top.GetComponent<Image>(), *bottom.GetComponent<Image>());
        ui.Frames();
        ui.Down({600, 960});
        EXPECT_EQ(ui.Take(), std::string(c.pressed) + ".Down") << c.what;
        ui.Up({600, 960});
    }
}

TEST(EventSystem, EventsBubbleToTheNearestHandler) {
    ProbeWorld ui;
    PointerProbe& outer = ui.Probe("Outer", nullptr, {600, 600});
    Image& label = ui.MakeBox("Label", &outer.GetTransform(), {200, 100});
    ui.MakeBox("Icon", &label.GetTransform(), {50, 50});
    ui.Tap({540, 960});
    EXPECT_EQ(ui.Take(), "Outer.Down Outer.Up Outer.Click") << "a press on the icon reaches the panel";
    // Icon, Label and Outer all lie under the point, topmost first. The two inner boxes have no
    // handler, so the press climbs the parents until it finds the probe.
    EXPECT_EQ(ui.engine.GetSystem<EventSystem>().RaycastAll({540, 960}).size(), 3u);
    EXPECT_EQ(ui.engine.GetSystem<EventSystem>().RaycastAll({540, 960}).front()->Name(), "Icon");
}

TEST(EventSystem, ReleasingOverAnotherTargetIsNoClick) {
    ProbeWorld ui;
    ui.Probe("Left", nullptr, {100, 100}, {-52, 0});
    ui.Probe("Right", nullptr, {100, 100}, {52, 0});
    // Left covers x 438 to 538 and Right x 542 to 642, so 541 is outside Left. The move is 6
    // pixels, too short for a drag, so it is leaving the target that costs the click.
    ui.Down({535, 960});
    ui.Move({541, 960});
    ui.Up({541, 960});
    EXPECT_EQ(ui.Take(), "Left.Down Left.Up") << "up goes to what took the press; no one clicked";
}

TEST(EventSystem, DraggingSomethingElseLetsGoOfThePress) {
    ProbeWorld ui;
    PointerProbe& steering = ui.Probe("Steering", nullptr, {1080, 1920});
    // Takes presses but has no drag handlers, so the search for one goes on to Steering. Its Up
    // comes when the drag begins, before the first Drag, and the real release brings it neither a
    // second Up nor a Click.
    struct Pressable : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
        std::vector<std::string>* journal = nullptr;
        void OnPointerDown(PointerEventData&) override { journal->push_back("Button.Down"); }
        void OnPointerUp(PointerEventData&) override { journal->push_back("Button.Up"); }
        void OnPointerClick(PointerEventData&) override { journal->push_back("Button.Click"); }
    };
    Image& button = ui.MakeBox("Button", &steering.GetTransform(), {200, 200});
    button.GetGameObject().AddComponent<Pressable>().journal = &ui.journal;
    ui.DragPointer({540, 960}, {600, 960}, 2);
    EXPECT_EQ(
        ui.Take(),
        "Button.Down Steering.BeginDrag Button.Up Steering.Drag Steering.Drag Steering.Drop Steering.EndDrag")
        << "the drag goes to the parent that drags; the button hears its release at once";
}

TEST(EventSystem, AHandlerMayDestroyWhatItWasToldAbout) {
    struct SelfDestruct : PointerProbe {
        void OnPointerDown(PointerEventData& e) override {
            // The base call writes the journal first, as this object is gone after the next line.
            PointerProbe::OnPointerDown(e);
            DestroyImmediate(GetGameObject());
        }
    };
    ProbeWorld ui;
    PointerProbe& below = ui.Probe("Below", nullptr, {400, 400});
    Image& doomed = ui.MakeBox("Doomed", nullptr, {400, 400});
    doomed.GetGameObject().AddComponent<SelfDestruct>().journal = &ui.journal;
    // Doomed was made last and lies on top. The rest of its gesture goes to no one, not even to
    // Below; it takes a new press to reach that.
    ui.DragPointer({540, 960}, {640, 960}, 2);
    EXPECT_EQ(ui.Take(), "Doomed.Down") << "nothing more reaches the destroyed object";
    ui.Tap({540, 960});
    EXPECT_EQ(ui.Take(), "Below.Down Below.Up Below.Click");
    (void)below;
}

TEST(EventSystem, DoubleTapsCountClicks) {
    struct Counter : PointerProbe {
        std::vector<int> counts;
        void OnPointerClick(PointerEventData& e) override { counts.push_back(e.clickCount); }
    };
    UiWorld ui;
    auto& counter = ui.MakeBox("Box", nullptr, {200, 200}).GetGameObject().AddComponent<Counter>();
    ui.Tap({540, 960});
    ui.Tap({540, 960});
    // The pause is long enough for the run of taps to end, so the next click counts from 1 again.
    ui.Frames(30);
    ui.Tap({540, 960});
    EXPECT_EQ(counter.counts, (std::vector<int>{1, 2, 1}));
}
