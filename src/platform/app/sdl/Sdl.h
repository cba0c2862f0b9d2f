#pragma once
// The windowed front end (SDL2 + OpenGL 3.3), at a glance. The application makes it for
// every run without --headless (Frontend::Create) and joins it to the engine:
//
//   DesktopFrontend::Options options;            // fps, window size and title, data folder, language
//   auto frontend = DesktopFrontend::Create(options, error);   // nullptr: no display / no GL 3.3
//   frontend->Attach(engine);                    // GL back end, sound card, screenshot hook, host overlays
//   while (...) { engine.Frame(frontend->BeginFrame()); if (!frontend->EndFrame()) break; }
//
// Window: portrait 540 x 960 by default, resizable; the game keeps 9:16 (Letterbox: game
//   area in drawable pixels, black bars outside) and Screen::Width/Height is the game area.
//   Without a display SDL has only its offscreen driver, which is refused unless the run
//   saves pictures (Options::window.offscreenAllowed, set for --screenshot) or
//   SDL_VIDEODRIVER asks for it. Frames are real time, paced to --fps (FramePacer) or vsync.
// Input (SdlInput): mouse and touch are the one pointer, in game pixels from the lower
//   left; SDL's touch-made mouse events are dropped; presses on the bars are ignored.
//   Keys go to Input by SDL name ("Escape", "Space", "Left"...). Held Left/Right or A/D
//   drag a virtual finger sideways (KeySteering, half a screen width a second).
// Debug keys: F3 frame-time graph (FrameTimeOverlay: 240 frames, fps, draw calls, object
//   count), F11 fullscreen (X11 without a window manager: the window is moved over the
//   display), F12 screenshot-<date>-<time>.png in the data folder. A script's `key NAME`
//   is pushed as the same SDL events (DesktopFrontend::PressKey), so these work from it.
// Size: the window's real size (asked of the X server on X11) lays out the frame, the UI
//   canvas and the camera's aspect at every frame.
// Sound: SdlAudioDevice on the default output; none there is "no sound" (one log line).
// Host: DesktopHostOverlay (platform/host/overlay/Overlay.h) is shown, in the language set;
//   the game tells it its method names.
#include "platform/app/sdl/DesktopFrontend.h"
#include "platform/app/sdl/FramePacer.h"
#include "platform/app/sdl/FrameTimeOverlay.h"
#include "platform/app/sdl/KeySteering.h"
#include "platform/app/sdl/Letterbox.h"
#include "platform/app/sdl/SdlInput.h"
#include "platform/app/sdl/SdlWindow.h"
