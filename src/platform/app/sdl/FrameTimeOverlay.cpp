/*
 * Keeps recent frame times in a ring and draws them as coloured bars with one line of text, made
 * of objects in the engine's scene. Record fills the ring whether or not the graph is visible.
 * Refresh either hides the objects or makes sure they are all there and has Draw set them from the
 * ring. The scene can lose these objects on its own, so the references are checked before Draw
 * dereferences them.
 */
#include "platform/app/sdl/FrameTimeOverlay.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Canvas units on the 1080-wide reference layout.
constexpr float BarWidth = 3;
constexpr float GraphHeight = 200;
constexpr float LabelHeight = 60;
constexpr float Margin = 10;
// 240 bars of 3 units make a graph 720 wide in a panel of 740; the height comes to 200 + 60 + 30 =
// 290.
constexpr float PanelWidth = FrameTimeOverlay::FrameCount * BarWidth + 2 * Margin;
constexpr float PanelHeight = GraphHeight + LabelHeight + 3 * Margin;
constexpr float BudgetMilliseconds = 1000.0f / 60;

RectTransform& MakeRect(Scene& scene, const char* name, Transform& parent, Vector2 anchor, Vector2 pivot,
                        Vector2 size, Vector2 at) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors take the same point, so the rectangle does not stretch with its parent and the
    // size delta is its full size.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

Image& MakeImage(Scene& scene, const char* name, Transform& parent, Vector2 anchor, Vector2 pivot,
                 Vector2 size, Vector2 at, Color color) {
    auto& image =
        MakeRect(scene, name, parent, anchor, pivot, size, at).GetGameObject().AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Color BarColor(float milliseconds) {
    // The half millisecond of slack keeps a frame with slight timer jitter green: 17.0 ms is
    // green, 20 ms yellow, and anything above about 33.8 ms red.
    if (milliseconds <= BudgetMilliseconds + 0.5f) return {0.3f, 0.85f, 0.35f, 1};
    if (milliseconds <= 2 * BudgetMilliseconds + 0.5f) return {0.95f, 0.8f, 0.2f, 1};
    return {0.95f, 0.3f, 0.25f, 1};
}

}  // namespace

void FrameTimeOverlay::Record(float frameSeconds) {
    _frames[_next] = std::max(frameSeconds, 0.0f);
    _next = (_next + 1) % FrameCount;
    // The count stops at FrameCount; from then on each new frame overwrites the oldest.
    _recorded = std::min<size_t>(_recorded + 1, FrameCount);
}

std::vector<float> FrameTimeOverlay::FrameMilliseconds() const {
    std::vector<float> out;
    out.reserve(_recorded);
    // Adding FrameCount first keeps the unsigned subtraction from going below zero. With 5 frames
    // recorded and _next at 5 the oldest is slot 0; with a full ring and _next at 5 it is slot 5,
    // the next to be overwritten.
    size_t first = (_next + FrameCount - _recorded) % FrameCount;
    for (size_t i = 0; i < _recorded; ++i) out.push_back(_frames[(first + i) % FrameCount] * 1000.0f);
    return out;
}

std::vector<float> FrameTimeOverlay::BarHeights() const {
    std::vector<float> heights;
    // Bars whose image is gone are skipped, so the result can be shorter than FrameCount, and it
    // is empty before the first build.
    for (const Ref<Image>& bar : _bars)
        if (const Image* image = bar.Get())
            heights.push_back(image->GetRectTransform()->SizeDelta().y / GraphHeight);
    return heights;
}

// One lost bar is enough to make this false, and Refresh then builds the whole set again.
bool FrameTimeOverlay::Built(Engine& engine) const {
    return _engine == &engine && _root && _label && _bars.size() == size_t(FrameCount) &&
           std::all_of(_bars.begin(), _bars.end(), [](const Ref<Image>& bar) { return bool(bar); });
}

void FrameTimeOverlay::Build(Engine& engine) {
    Scene& scene = engine.GetScene();
    if (_engine == &engine && _root)
        scene.DestroyImmediate(*_root);  // partly destroyed by someone: start over
    // Comparing this count with the one at the end gives the number of objects the overlay adds,
    // which Refresh takes off the scene's total.
    size_t before = scene.ObjectCount();
    GameObject& root = scene.CreateObject("FrameTimeOverlay");
    root.DontDestroyOnLoad();
    root.AddComponent<Canvas>().sortingOrder = SortingOrder;
    Transform& panel = MakeImage(scene, "FrameTimePanel", root.GetTransform(), {0, 1}, {0, 1},
                                 {PanelWidth, PanelHeight}, {Margin, -Margin}, {0, 0, 0, 0.6f})
                           .GetTransform();
    // The line lies at 10 + 200 * 16.67 / 50, about 76.7 units up, level with the top of a 16.7 ms
    // bar.
    MakeImage(scene, "FrameTimeBudget", panel, {0, 0}, {0, 0}, {FrameCount * BarWidth, 2},
              {Margin, Margin + GraphHeight * BudgetMilliseconds / GraphMilliseconds}, {1, 1, 1, 0.5f});
    _bars.clear();
    // Bars never move: bar i stays at x = 10 + 3 * i, and Draw changes just its height and colour.
    for (int i = 0; i < FrameCount; ++i)
        _bars.emplace_back(&MakeImage(scene, "FrameTimeBar", panel, {0, 0}, {0, 0}, {BarWidth, 0},
                                      {Margin + float(i) * BarWidth, Margin}, Color::Clear));
    RectTransform& labelRect = MakeRect(scene, "FrameTimeLabel", panel, {0, 1}, {0, 1},
                                        {PanelWidth - 2 * Margin, LabelHeight}, {Margin, -Margin});
    Text& label = labelRect.GetGameObject().AddComponent<Text>();
    label.fontSize = 30;
    label.color = Color::White;
    label.raycastTarget = false;
    label.horizontalOverflow = Text::HorizontalWrap::Overflow;
    _label = &label;
    _root = &root;
    _engine = &engine;
    _ownObjects = scene.ObjectCount() - before;
}

void FrameTimeOverlay::Forget() {
    // The recorded frames and the visibility stay, so a graph built on another engine opens with
    // the history so far.
    _engine = nullptr;
    _root.Reset();
    _bars.clear();
    _label.Reset();
    _ownObjects = 0;
}

void FrameTimeOverlay::Refresh(Engine& engine, const RenderStats& stats) {
    if (!_visible) {
        if (_engine == &engine && _root) _root->SetActive(false);
        return;
    }
    if (!Built(engine)) Build(engine);
    _root->SetActive(true);
    Draw(stats, engine.GetScene().ObjectCount() - _ownObjects);
}

void FrameTimeOverlay::Draw(const RenderStats& stats, size_t objects) {
    std::vector<float> frames = FrameMilliseconds();
    // With 3 frames recorded, 237 bars are empty and bar 237 shows the oldest of the three.
    size_t empty = FrameCount - frames.size();  // the newest frame is always the rightmost bar
    float total = 0;
    float worst = 0;
    for (size_t i = 0; i < size_t(FrameCount); ++i) {
        Image& bar = *_bars[i];
        if (i < empty) {
            bar.color = Color::Clear;
            bar.GetRectTransform()->SetSizeDelta({BarWidth, 0});
            continue;
        }
        float ms = frames[i - empty];
        total += ms;
        worst = std::max(worst, ms);
        bar.color = BarColor(ms);
        // A 25 ms frame gives a bar of 100 units; an 80 ms one stops at the full 200, while the
        // label still reports 80.
        bar.GetRectTransform()->SetSizeDelta(
            {BarWidth, GraphHeight * std::min(ms / GraphMilliseconds, 1.0f)});
    }
    float average = frames.empty() ? 0 : total / float(frames.size());
    // The rate comes from the mean time, so frames of 10 and 30 ms read as 50 fps. No frames, or
    // only zero-length ones, read as 0 instead of dividing by zero.
    float fps = average > 0 ? 1000.0f / average : 0;
    char line[160];
    std::snprintf(line, sizeof line, "%.1f fps  %.1f ms (max %.1f)  %zu draw calls  %zu objects", fps,
                  average, worst, stats.drawCalls, objects);
    _summary = line;
    _label->text = _summary;
}
