#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Starting a run: the part of the home screen's start that every way of starting shares
// (the start button, the start after a video, the start key). A press of `startKey`
// while the home screen waits presses its start button: the home screen gets the
// button's call (sound, level-start statistic, then StartRun), so the keyboard, the
// autoplay bot and automation scripts (`key space`) start runs as a finger does. A home
// screen that does not answer that call (or none at all) is started with StartRun alone.
//
//   RunStarter::StartRun();   // IsGamePlay, IsGame; stickmen run; home screen -> battle HUD
class RunStarter : public Behaviour {
public:
    // What the home screen's start button calls on it.
    static constexpr const char* StartButtonMethod = "OnStartGame";

    std::string startKey = "space";

    // Sets the run flags, switches every stickman to running and replaces the home screen
    // by the battle HUD. False, changing nothing, when no level waits to be played.
    static bool StartRun();
    // A level is loaded and no run has started on it.
    static bool CanStart();

    void Describe(FieldVisitor& v) override { v("startKey", startKey); }
    void ReferenceFrameUpdate() override;
    void Update() override;
};
