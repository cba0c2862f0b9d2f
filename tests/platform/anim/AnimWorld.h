#pragma once
// An engine reading assets from a temporary folder of its own, and an animator on a
// controller written there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ScratchAssets.h"
#include "platform/anim/Anim.h"
#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

struct AnimWorld {
    Engine engine;
    ScratchAssets assets;
    std::string root = assets.Root();

    AnimWorld() { Resources::SetRoot(root); }

    void Write(const std::string& file, const std::string& text) { assets.Write(file, text); }

    // An animator on a fresh object, playing the controller at Anim/<name>.controller.
    Animator& MakeAnimator(const std::string& name, const std::string& controllerJson) {
        Write("Anim/" + name + ".controller", controllerJson);
        auto& animator = engine.GetScene().CreateObject(name).AddComponent<Animator>();
        std::string error;
        EXPECT_TRUE(animator.controller.Assign("Anim/" + name, error)) << error;
        return animator;
    }
};

// The stickman's poses: "State" picks one from any state; "Hit" flinches then returns.
inline const char* StickmanController = R"({
  "parameters": {"State": "int", "tiao": "bool", "Speed": {"type": "float", "default": 1}, "Hit": "trigger",
                 "Wave": "trigger"},
  "states": [{"name": "Idle", "length": 1}, {"name": "Run", "length": 0.5}, {"name": "Dead", "loop": false},
             {"name": "Jump", "length": 0.4, "loop": false}, {"name": "Flinch", "length": 0.2, "loop": false}],
  "entry": "Idle",
  "transitions": [
    {"from": "*", "to": "Dead", "when": ["State == 1"]},
    {"from": "*", "to": "Run", "when": ["State == 3", "Speed > 0.5"]},
    {"from": "Idle", "to": "Jump", "when": ["tiao"]},
    {"from": "Jump", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Flinch", "when": ["Hit"]},
    {"from": "Flinch", "to": "Idle", "exitTime": 1}
  ]
})";
