#pragma once
#include <functional>
#include <string>

#include "platform/core/EngineSystem.h"

class Engine;

// What an automation script needs from systems this layer does not have (UI, input,
// rendering). Each system fills its member when it starts; an empty member makes the
// script line fail with "<command>: no <system> in this build". Lives with the engine, so
// a hook never outlives the system that set it. Reach it through For(engine).
//
// Each hook returns false with the reason in `error` when it could not do it.
struct AutomationHooks : EngineSystem {
    // Presses and releases the first active UI object of that name.
    std::function<bool(const std::string& name, std::string& error)> click;
    // Starts a pointer drag by (dx, dy) screen pixels spread over `seconds`; the script then
    // runs that many seconds of frames while the input system plays the gesture out.
    std::function<bool(float dx, float dy, float seconds, std::string& error)> drag;
    // Presses and releases a key by name ("Escape", "Space").
    std::function<bool(const std::string& name, std::string& error)> key;
    // Writes what is on screen now to a PNG file.
    std::function<bool(const std::string& path, std::string& error)> screenshot;

    static AutomationHooks& For(Engine& engine);
};
