#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;

namespace detail {

// The UI components of one object, so walks over the UI tree look them up by object
// instead of asking every component what it is.
struct UiParts {
    RectTransform* rect = nullptr;     // from its Awake to its OnDestroy
    Canvas* canvas = nullptr;          // while enabled
    std::vector<CanvasGroup*> groups;  // while enabled
    std::vector<Graphic*> graphics;    // while enabled, in the order enabled
    bool Empty() const { return !rect && !canvas && groups.empty() && graphics.empty(); }
};

class UiRegistry {
public:
    const UiParts* Find(const GameObject& object) const {
        auto found = _parts.find(&object);
        return found == _parts.end() ? nullptr : &found->second;
    }

    // Moves on whenever a rect joins or leaves, so cached look-ups know to look again.
    uint64_t RectVersion() const { return _rectVersion; }

    void Add(RectTransform& rect);
    void Remove(RectTransform& rect);
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(CanvasGroup& group);
    void Remove(CanvasGroup& group);
    void Add(Graphic& graphic);
    void Remove(Graphic& graphic);

private:
    UiParts& PartsOf(const GameObject& object) { return _parts[&object]; }
    void Forget(const GameObject& object);

    std::unordered_map<const GameObject*, UiParts> _parts;
    uint64_t _rectVersion = 1;
};

}  // namespace detail
