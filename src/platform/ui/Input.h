#pragma once
#include <string_view>

#include "platform/math/Math.h"

// The game's view of the pointer and the keys this frame, on the current engine's event
// system. Mouse and touch are one pointer: button 0 is the finger or the left button;
// other buttons never read pressed. Down/Up read true only in the frame it happened.
//
//   if (Input::GetMouseButtonDown(0)) start = Input::MousePosition();
//   if (Input::GetKeyDown("Escape")) ...
//
// The front end and the automation script feed it with the Feed* calls; what is fed
// shows from the next input phase.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();  // pixels from the lower-left corner, z 0
    static int TouchCount();         // 1 while the pointer is down
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKey();

    static void FeedPointerDown(Vector2 screen);
    static void FeedPointerMove(Vector2 screen);
    static void FeedPointerUp(Vector2 screen);
    static void FeedKeyDown(std::string_view name);
    static void FeedKeyUp(std::string_view name);
};
