#pragma once
#include "platform/math/Math.h"

class Camera;
class RectTransform;

// Conversions between the 3D world, the screen (pixels from the lower-left corner) and
// UI rects. World positions under a canvas are screen pixels, so a world point reaches a
// canvas in two steps:
//   Vector2 screen = UIUtility::WorldToScreenPoint(camera, leader.Position());
//   Vector2 local;
//   if (UIUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, local))
//   label.SetLocalPosition(...);
class UIUtility {
public:
    // Where the camera shows a world point, in screen pixels.
    static Vector2 WorldToScreenPoint(const Camera& camera, Vector3 world);
    // The screen point in `rect`'s local space (canvas units from its pivot), found where
    // the line of sight through the point meets the rect's plane; false when the rect is
    // seen edge on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
};
