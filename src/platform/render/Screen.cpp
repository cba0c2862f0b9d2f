/*
 * Reads and sets the picture size through the current engine's render system, with the fixed
 * defaults when there is none to read.
 */
#include "platform/render/Screen.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"

int Screen::Width() {
    RenderSystem* system = RenderSystem::Find();
    return system ? system->ScreenWidth() : DefaultWidth;
}

int Screen::Height() {
    RenderSystem* system = RenderSystem::Find();
    return system ? system->ScreenHeight() : DefaultHeight;
}

void Screen::SetSize(int width, int height) {
    // Checked before Current(), which makes the render system on first use and so needs an engine.
    if (!Engine::CurrentOrNull()) {
        Log::Error("Screen::SetSize was called before an engine was made; the size belongs to the engine");
        return;
    }
    RenderSystem::Current().SetScreenSize(width, height);
}
