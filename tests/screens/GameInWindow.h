#pragma once
#include <string>
#include <vector>

#include "platform/app/VelkarnProcess.h"
#include "screens/VirtualDisplay.h"

namespace screentest {

// The real game in a window on `display`, with `options`, until it ends (at most
// `seconds`). The leak checker stays off as for every windowed run: the GL driver leaves
// a little behind at exit (see the window tests).
inline apptest::RunResult GameInWindow(const VirtualDisplay& display, const std::vector<std::string>& options,
                                       int seconds = 300) {
    apptest::VelkarnProcess game(options, {{"DISPLAY", display.Name()},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"SDL_VIDEODRIVER", "x11"},
                                           {"SDL_AUDIODRIVER", "dummy"},
                                           {"ASAN_OPTIONS", "detect_leaks=0"}});
    return game.Wait(seconds);
}

}  // namespace screentest
