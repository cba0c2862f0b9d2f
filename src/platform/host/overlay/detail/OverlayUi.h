#pragma once
#include <string>

#include "platform/math/Math.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

namespace detail {

// The few shapes the host's overlays are made of, in canvas units of the 1080 x 1920
// portrait reference. Names are the objects' names (what `click NAME` finds).
class OverlayUi {
public:
    static RectTransform& Rect(Transform& parent, const std::string& name, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition);
    // A rectangle stretched over its parent, in `color`; it takes the pointer when
    // `catchesPointer`, so nothing under it does.
    static Image& Cover(Transform& parent, const std::string& name, Color color, bool catchesPointer);
    // A label across its parent's width at `y` (from the parent's centre), centred.
    static Text& Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
                       float y, float height);
    // A rounded button of that size at `at` (from the bottom centre of its parent).
    static Button& MakeButton(Transform& parent, const std::string& name, const std::string& label,
                              Color color, Vector2 size, Vector2 at);
};

}  // namespace detail
