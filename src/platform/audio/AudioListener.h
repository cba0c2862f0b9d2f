#pragma once
#include "platform/core/Behaviour.h"

// Where the game is heard from (the main camera carries it), and the global controls:
// SetPause holds every voice except those of sources that ignore the listener's pause;
// SetVolume (0..1) scales everything. Both belong to the current engine.
class AudioListener : public Behaviour {
public:
    static void SetPause(bool paused);
    static bool IsPaused();
    static void SetVolume(float volume);
    static float Volume();
};
