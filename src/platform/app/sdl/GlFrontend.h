#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/app/FrameFigures.h"
#include "platform/app/Frontend.h"

class Engine;
class GlRenderBackend;

// What the window front ends share (the desktop's SDL window, the page's canvas; it knows
// neither): the GL back end joined to an engine, the screenshot hook, the host's overlays,
// the fixed frame time, and the link that lives in the engine, so that whichever of the
// two goes first, the other is left with nothing dangling (the engine with its null back
// end, the front end with no engine). It also measures the frames for the dump's "frames"
// section (FrameFigures).
class GlFrontend : public Frontend {
public:
    ~GlFrontend() override;
    GlFrontend(const GlFrontend&) = delete;
    GlFrontend& operator=(const GlFrontend&) = delete;

    bool HasRenderer() const override { return true; }
    std::optional<int> FixedFrameRate() const override;
    void SetFixedFrameTime(bool fixed) { _fixedFrameTime = fixed; }

    // The last finished frame as a PNG file. False with the reason in `error`.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // The engine's back end while it is ours, else nullptr.
    GlRenderBackend* Backend() const;

protected:
    // `surface` names what is drawn into in messages ("window", "canvas").
    GlFrontend(int fps, bool fixedFrameTime, std::string language, std::string surface);

    // Joins `engine`: the back end (made now when the last engine took the spare), the game
    // area's size, the screenshot hook, the overlays shown in the language.
    void Join(Engine& engine, int gameWidth, int gameHeight);
    // Gives the engine its null back end back (when it still has ours), drops the hook,
    // hides the overlays and lets go of the link. Nothing when no engine is joined.
    void Leave();
    // The joined engine's screen follows the game area's size (a resized window or page).
    void FollowGameSize(int gameWidth, int gameHeight);
    // Called when the joined engine goes first.
    virtual void EngineGone() {}
    float DragThreshold() const;
    float FrameSeconds(float real) const;
    // Bracket each frame's work (after any pacing wait, to the end of the present).
    void FrameBegan();
    void FrameEnded() { _figures->FrameEnded(); }

    Engine* _engine = nullptr;
    std::unique_ptr<GlRenderBackend> _spareBackend;  // made with the surface, until an engine takes it

private:
    class Link;

    int _fps;
    bool _fixedFrameTime;
    std::string _language;
    std::string _surface;
    Link* _link = nullptr;
    GlRenderBackend* _backend = nullptr;
    // The dump's "frames" section holds it too, so neither the engine nor this outlives it.
    std::shared_ptr<FrameFigures> _figures = std::make_shared<FrameFigures>();
};
