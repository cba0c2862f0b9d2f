/*
 * Times whole engine frames over a synthetic UI screen, once with a finger dragging and once with
 * no pointer input. BuildScreen fills a canvas with a steering area and a grid of panels, placing
 * each element through AddRect. Both benchmarks read their argument as an element count, build the
 * same screen and run one frame before timing starts, so their difference is the cost of the drag.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace {

struct Steering : Behaviour, IDragHandler {
    float travelled = 0;
    void OnDrag(PointerEventData& e) override { travelled += e.delta.x; }
};

// The size is added to the span between the anchors: with anchors {0, 0} and {1, 1}, a size of {0,
// 0} fills the parent, as the steering area does. With both anchors equal, it is the element's own
// size.
RectTransform& AddRect(Scene& scene, const std::string& name, Transform& parent, Vector2 min, Vector2 max,
                       Vector2 size, Vector2 at) {
    GameObject& go = scene.CreateObject(name, &parent);
    auto& rect = go.AddComponent<RectTransform>();
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A screen of `panels` panels of ten elements each (background, icon, caption with a size
// fitter, price, button with its label, a filled bar, a toggle with its mark, a badge),
// over a full-screen steering area the finger drags across.
void BuildScreen(Scene& scene, Transform& canvas, int panels) {
    // Created before the panels, which are its siblings and lie over it.
    RectTransform& area = AddRect(scene, "Steering", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    area.GetGameObject().AddComponent<Image>().color = Color::Clear;
    area.GetGameObject().AddComponent<Steering>();
    for (int p = 0; p < panels; ++p) {
        // Four columns 240 apart, with rows going down by 220; a 220 by 200 panel thus leaves gaps
        // of 20. Panel 5 is in column 1 of row 1, at {-120, 580}.
        Vector2 at{-360.0f + 240 * float(p % 4), 800.0f - 220 * float(p / 4)};
        RectTransform& panel = AddRect(scene, "Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 200}, at);
        panel.GetGameObject().AddComponent<Image>().sprite = SpriteRef::Load("rounded");
        Transform& t = panel.GetTransform();
        AddRect(scene, "Icon", t, {0, 1}, {0, 1}, {60, 60}, {40, -40}).GetGameObject().AddComponent<Image>();
        RectTransform& caption = AddRect(scene, "Caption", t, {0.5f, 1}, {0.5f, 1}, {10, 10}, {0, -90});
        caption.GetGameObject().AddComponent<Text>().text = "攻击力 Lv." + std::to_string(p);
        auto& fitter = caption.GetGameObject().AddComponent<ContentSizeFitter>();
        // The {10, 10} given to the caption is only a starting size, as both directions are set to
        // follow the text.
        fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        AddRect(scene, "Price", t, {1, 1}, {1, 1}, {80, 40}, {-50, -30})
            .GetGameObject()
            .AddComponent<Text>()
            .text = "500";
        RectTransform& button = AddRect(scene, "Buy", t, {0.5f, 0}, {0.5f, 0}, {160, 50}, {0, 40});
        button.GetGameObject().AddComponent<Image>();
        button.GetGameObject().AddComponent<Button>();
        AddRect(scene, "Label", button.GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
            .GetGameObject()
            .AddComponent<Text>()
            .text = "购买";
        auto& bar = AddRect(scene, "Bar", t, {0, 0}, {1, 0}, {-20, 10}, {0, 10})
                        .GetGameObject()
                        .AddComponent<Image>();
        bar.type = Image::Type::Filled;
        bar.SetFillAmount(0.3f);
        RectTransform& toggle = AddRect(scene, "Toggle", t, {1, 0}, {1, 0}, {30, 30}, {-20, 80});
        toggle.GetGameObject().AddComponent<Image>();
        auto& mark = AddRect(scene, "Mark", toggle.GetTransform(), {0, 0}, {1, 1}, {-6, -6}, {0, 0})
                         .GetGameObject()
                         .AddComponent<Image>();
        // The mark is an object of its own under the toggle, so the toggle has to be told which
        // graphic is its mark.
        toggle.GetGameObject().AddComponent<Toggle>().graphic = &mark;
        AddRect(scene, "Badge", t, {1, 1}, {1, 1}, {20, 20}, {0, 0}).GetGameObject().AddComponent<Image>();
    }
}

// One engine frame of a 300-element screen while a finger drags across it: canvas
// refresh, raycast and dispatch, the selectables' looks, size fitters and the draw list.
void BM_UiFrameDragging(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // Ten elements make a panel, so an argument of 300 gives 30 panels; a remainder is dropped.
    BuildScreen(scene, canvas.GetTransform(), int(state.range(0)) / 10);
    // The finger goes down once and is not lifted, so the moves fed in the loop count as a drag.
    // The frame that takes in the press is not timed.
    Input::FeedPointerDown({540, 960});
    engine.Frame(1.0f / 60);
    float x = 540;
    for (auto _ : state) {
        // Moves 3 to the right each frame and jumps back to 200 once past 900: from 540 it climbs
        // to 903, then restarts at 200.
        x = x > 900 ? 200 : x + 3;
        Input::FeedPointerMove({x, 960});
        engine.Frame(1.0f / 60);
    }
    state.counters["drawn"] = double(engine.GetSystem<CanvasSystem>().DrawList().items.size());
}
BENCHMARK(BM_UiFrameDragging)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same screen standing still: the baseline the pointer adds to.
void BM_UiFrameIdle(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    BuildScreen(scene, canvas.GetTransform(), int(state.range(0)) / 10);
    // The first frame after building is kept out of the timing, so its set-up work does not count.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_UiFrameIdle)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
