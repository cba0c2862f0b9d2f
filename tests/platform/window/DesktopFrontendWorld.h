#pragma once
// A windowed front end on SDL's offscreen driver (a real GL context, no display needed)
// with dummy audio, joined to a fresh engine, and the steps its tests take: events pushed
// into SDL's queue as the window system would, then whole frames as the application
// runs them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "WindowTestEnvironment.h"
#include "platform/app/ScratchFolder.h"
#include "platform/app/sdl/Sdl.h"
#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

namespace windowtest {

// The front end every world of the binary shares, made on first use with SDL's offscreen
// video and dummy audio. It lives until the process ends, as the GL helper's shared
// context does: Mesa keeps a little memory for every GL context that has drawn and gives
// it back only with the process, so a context destroyed per test would read as a leak.
// Null (with the reason in `why`) when no window can be made.
inline DesktopFrontend* SharedFrontend(std::string& why) {
    static const apptest::ScratchFolder data;
    static std::string error;
    static DesktopFrontend* const frontend = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        DesktopFrontend::Options options;
        options.fps = 200;  // short waits: frame times decide nothing here
        // As large as any world asks: SDL's offscreen driver keeps the surface it made the
        // window with when the window is resized, so reading the window's pixels needs room.
        options.window.width = 1080;
        options.window.height = 1200;
        options.dataDir = data.Path().string();
        LogCapture quiet;  // the window and the sound card say what they are
        return DesktopFrontend::Create(options, error).release();
    }();
    why = error;
    return frontend;
}

struct DesktopFrontendWorld {
    DesktopFrontend* frontend = nullptr;
    std::unique_ptr<Engine> engine;
    std::string error;

    // The shared window at that size, joined to a new engine, with no event left over.
    explicit DesktopFrontendWorld(int width = 540, int height = 960) {
        frontend = SharedFrontend(error);
        if (!frontend) return;
        frontend->Window().Resize(width, height);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine = std::make_unique<Engine>();
        frontend->Attach(*engine);
    }

    bool Ready() const { return frontend && engine; }
    std::filesystem::path DataFolder() const {
        return std::filesystem::path(frontend->NextScreenshotPath()).parent_path();
    }
    // One frame as the application runs it; false once the window was closed.
    bool Frame() {
        engine->Frame(frontend->BeginFrame());
        return frontend->EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    Uint32 WindowId() const { return SDL_GetWindowID(frontend->Window().Handle()); }

    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    void MouseButton(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = WindowId();
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    void Finger(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 1;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.windowID = WindowId();
        Push(event);
    }
    void Key(bool down, SDL_Keycode key) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = WindowId();
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        Push(event);
    }
    // A screen-covering UI picture of one colour, as a test scene.
    Image& Backdrop(Color color) {
        GameObject& canvas = engine->GetScene().CreateObject("TestCanvas");
        canvas.AddComponent<Canvas>();
        GameObject& picture = engine->GetScene().CreateObject("Backdrop", &canvas.GetTransform());
        auto& rect = picture.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        Image& image = picture.AddComponent<Image>();
        image.color = color;
        return image;
    }
};

}  // namespace windowtest

// The world, or the test stops with the reason the window could not be made.
#define WINDOW_WORLD(name, ...)                         \
    windowtest::DesktopFrontendWorld name{__VA_ARGS__}; \
    ASSERT_TRUE(name.Ready()) << name.error
