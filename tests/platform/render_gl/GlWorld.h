#pragma once
// A GL context shared by every test of the binary, and a small world drawn with the GL
// back end into a picture the tests look at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Render.h"
#include "platform/render/gl/Gl.h"

// The offscreen context, made on first use with SDL's offscreen driver (unless the
// environment names another). Null when none can be made. It lives until the process
// ends: the GL driver stays loaded, so what it keeps to the end is told apart from ours.
inline GlOffscreenContext* SharedGlContext(std::string& why) {
    static GlOffscreenContext* const context = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return new GlOffscreenContext(64, 64);
    }();
    why = context->Error();
    if (!context->IsValid()) return nullptr;
    context->MakeCurrent();
    return context;
}

// Skips the test when no context can be made, except where one is required
// (VELKARN_REQUIRE_GL=1, as CI sets it): there a missing context is a failure.
#define REQUIRE_GL_CONTEXT()                                                                      \
    do {                                                                                          \
        std::string whyNoGl;                                                                      \
        if (!SharedGlContext(whyNoGl)) {                                                          \
            const char* required = getenv("VELKARN_REQUIRE_GL");                                  \
            if (required && std::string(required) == "1") FAIL() << "no GL context: " << whyNoGl; \
            GTEST_SKIP() << "no GL context: " << whyNoGl;                                         \
        }                                                                                         \
    } while (false)

// An engine drawing through the GL back end at a small size.
struct GlWorld {
    Engine engine;
    GlRenderBackend* gl = nullptr;
    int width;
    int height;

    explicit GlWorld(int w = 160, int h = 120) : width(w), height(h) {
        Screen::SetSize(w, h);
        auto backend = std::make_unique<GlRenderBackend>();
        EXPECT_TRUE(backend->Ready()) << backend->Error();
        gl = backend.get();
        RenderSystem::Current().SetBackend(std::move(backend));
    }

    Scene& GetScene() { return engine.GetScene(); }

    Camera& MakeCamera(Vector3 position, Vector3 euler = {0, 0, 0}, Color background = {0.8f, 0.9f, 1, 1}) {
        GameObject& go = GetScene().CreateObject("Camera");
        go.SetTag("MainCamera");
        go.GetTransform().SetPosition(position);
        go.GetTransform().SetEulerAngles(euler);
        Camera& camera = go.AddComponent<Camera>();
        camera.backgroundColor = background;
        return camera;
    }

    static std::shared_ptr<Material> MakeMaterial(Color color, ShaderKind shader = ShaderKind::Standard) {
        auto material = std::make_shared<Material>(shader);
        material->SetColor(color);
        return material;
    }

    MeshRenderer& MakeRenderer(const char* mesh, std::shared_ptr<Material> material, Vector3 position,
                               Vector3 euler = {0, 0, 0}, Vector3 scale = {1, 1, 1}) {
        GameObject& go = GetScene().CreateObject(mesh);
        go.GetTransform().SetPosition(position);
        go.GetTransform().SetEulerAngles(euler);
        go.GetTransform().SetLocalScale(scale);
        go.AddComponent<MeshFilter>().SetMesh(Meshes::Get(mesh));
        auto& renderer = go.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(MaterialRef(std::move(material)));
        return renderer;
    }

    // Runs one frame and reads back the whole picture.
    Texture Frame(float dt = 1 / 60.0f) {
        engine.Frame(dt);
        return gl->ReadPixels(0, 0, width, height);
    }
};

// Channels 0..255 of a pixel, for readable expectations.
struct Rgba8 {
    int r, g, b, a;
};
inline Rgba8 PixelAt(const Texture& picture, int x, int y) {
    const uint8_t* p = &picture.Pixels()[(size_t(y) * size_t(picture.Width()) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}
inline int Difference(Rgba8 a, Rgba8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
inline Rgba8 ToRgba8(Color c) {
    auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
inline bool Reddish(Rgba8 p) {
    return p.r > 90 && p.r > 2 * p.g && p.r > 2 * p.b;
}
inline bool Bluish(Rgba8 p) {
    return p.b > 90 && p.b > 2 * p.r && p.b > 2 * p.g;
}

// Where the pixels passing `test` are, and how many there are.
struct PixelSpread {
    int count = 0;
    float x = 0, y = 0;  // their mean position
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
};
template <typename Test>
PixelSpread Spread(const Texture& picture, Test test) {
    PixelSpread spread;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            if (!test(PixelAt(picture, x, y))) continue;
            ++spread.count;
            spread.x += float(x);
            spread.y += float(y);
            spread.left = std::min(spread.left, x);
            spread.right = std::max(spread.right, x);
            spread.bottom = std::min(spread.bottom, y);
            spread.top = std::max(spread.top, y);
        }
    if (spread.count) {
        spread.x /= float(spread.count);
        spread.y /= float(spread.count);
    }
    return spread;
}
