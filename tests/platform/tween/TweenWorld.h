#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

// An engine and the helpers every tween test wants: objects to move and frames to run.
struct TweenWorld {
    static constexpr float Frame60 = 1.0f / 60;
    Engine engine;

    GameObject& Object(const std::string& name = "Thing", Vector3 at = {0, 0, 0},
                       Transform* parent = nullptr) {
        GameObject& go = engine.GetScene().CreateObject(name, parent);
        go.GetTransform().SetLocalPosition(at);
        return go;
    }
    Transform& Mover(Vector3 at = {0, 0, 0}) { return Object("Mover", at).GetTransform(); }

    void Frames(int count, float dt = Frame60) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }
    // Whole frames of 1/8 s, which add up exactly and stay under the clock's longest frame.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 8 + 0.5f), 0.125f); }
};

// A component holding a number a generic tween drives, so a test can destroy the holder
// and prove the setter is never called on freed memory.
struct Gauge : Component {
    float value = 0;
};

using Names = std::vector<std::string>;
