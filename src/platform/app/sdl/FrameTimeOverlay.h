#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

class Engine;
class GameObject;
class Image;
class Text;
struct RenderStats;

// The F3 debug aid: a graph of the last FrameCount frame times over the top-left corner
// of the game, with the frame rate, the draw calls of the last frame and the number of
// scene objects (its own not counted). Built from UI objects on its own top-most canvas
// (drawn by the same UI pipeline as the game's, kept across scene loads, never taking
// the pointer) the first time it is shown; it records frame times while hidden too, so
// it opens with a full graph.
class FrameTimeOverlay {
public:
    static constexpr int FrameCount = 240;
    static constexpr float GraphMilliseconds = 50;  // a bar of this frame time fills the graph
    static constexpr int SortingOrder = 32000;

    void Toggle() { _visible = !_visible; }
    void SetVisible(bool visible) { _visible = visible; }
    bool Visible() const { return _visible; }

    // The real length of the frame just shown.
    void Record(float frameSeconds);
    // Brings the objects in line with the recorded frames on `engine`'s scene (made on
    // first use, shown or hidden with Visible()). Call it before the engine's frame, so
    // the frame draws it.
    void Refresh(Engine& engine, const RenderStats& stats);

    // The engine it was built on is going: its objects go with it.
    void Forget();

    // Milliseconds of the recorded frames, oldest first.
    std::vector<float> FrameMilliseconds() const;
    // The text line, e.g. "60.0 fps  16.7 ms (max 21.0)  42 draw calls  1234 objects".
    const std::string& Summary() const { return _summary; }
    // The bars' heights as a share of the graph (0..1), oldest first.
    std::vector<float> BarHeights() const;

private:
    void Build(Engine& engine);
    bool Built(Engine& engine) const;
    void Draw(const RenderStats& stats, size_t objects);

    std::array<float, FrameCount> _frames{};  // seconds, a ring
    size_t _next = 0;
    size_t _recorded = 0;
    bool _visible = false;
    std::string _summary;

    const Engine* _engine = nullptr;  // whose scene the objects are in
    Ref<GameObject> _root;
    std::vector<Ref<Image>> _bars;
    Ref<Text> _label;
    size_t _ownObjects = 0;
};
