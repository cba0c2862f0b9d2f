#pragma once
// A running engine with one screen-covering canvas, and the few steps every UI test
// takes: build rects, run frames, put a finger down, move it, lift it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"

struct UiWorld {
    static constexpr float Dt = 1.0f / 60;

    Engine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;

    explicit UiWorld(int width = 1080, int height = 1920) {
        Screen::SetSize(width, height);
        canvasObject = &engine.GetScene().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    Transform& Root() { return canvasObject->GetTransform(); }
    RectTransform& CanvasRect() { return *canvasObject->GetComponent<RectTransform>(); }

    // A rect under `parent` (the canvas when none).
    RectTransform& MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition = {0, 0}) {
        GameObject& go = engine.GetScene().CreateObject(name, parent ? parent : &Root());
        auto& rect = go.AddComponent<RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }
    // A centred box of that size at that anchored position, with an image to catch the pointer.
    Image& MakeBox(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
        RectTransform& rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
        return rect.GetGameObject().AddComponent<Image>();
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(Dt);
    }
    // Each finger action shows in the frame run right after it.
    void Down(Vector2 at) {
        Input::FeedPointerDown(at);
        Frames();
    }
    void Move(Vector2 to) {
        Input::FeedPointerMove(to);
        Frames();
    }
    void Up(Vector2 at) {
        Input::FeedPointerUp(at);
        Frames();
    }
    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }
    // Down at `from`, `steps` even moves to `to` (one a frame), up there.
    void DragPointer(Vector2 from, Vector2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
        Up(to);
    }
};

// A behaviour that writes every pointer event it gets as "<object>.<Event>", and keeps
// the deltas of its drags.
class PointerProbe : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<Vector2> dragDeltas;

    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Note("Drag");
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData&) override { Note("Drop"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(Name() + "." + what);
    }
};

inline void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

inline std::string Join(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    return joined;
}
