#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Starting a run: the part of the home screen's start that every way of starting shares
// (the start button, the start after a video, the start key). A press of `startKey`
// while the home screen waits starts the run as the start button would, so the keyboard
// and automation scripts (`key space`) can play.
//
//   RunStarter::StartRun();   // IsGamePlay, IsGame; stickmen run; home screen -> battle HUD
class RunStarter : public Behaviour {
public:
    std::string startKey = "space";

    // Sets the run flags, switches every stickman to running and replaces the home screen
    // by the battle HUD. False, changing nothing, when no level waits to be played.
    static bool StartRun();
    // A level is loaded and no run has started on it.
    static bool CanStart();

    void Describe(FieldVisitor& v) override { v("startKey", startKey); }
    void Update() override;
};
