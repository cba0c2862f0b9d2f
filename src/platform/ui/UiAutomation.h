#pragma once
#include <string>

// What the automation script's UI lines do, on the current engine; the application hands
// these to its AutomationHooks. Each returns false with the reason in `error`. The
// gestures play out over the next frames like a finger (see InputState), one after the
// other in the order asked.
class UiAutomation {
public:
    // `click NAME`: a tap at the centre of the first active UI object of that name (in
    // creation order). Refused when the object is not on an enabled canvas or something
    // else would take the tap there.
    static bool Click(const std::string& name, std::string& error);
    // `drag DX DY SECONDS`: down at the screen's centre, an even move by (dx, dy) screen
    // pixels over `seconds` of real time, up at the end.
    static bool Drag(float dx, float dy, float seconds, std::string& error);
    // `key NAME`: the key held for one frame.
    static bool Key(const std::string& name, std::string& error);
};
