/*
 * Registers a dump section with the render system's counters for the last frame.
 */
#include "platform/app/FrameStatsDump.h"

#include "platform/app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

void FrameStatsDump::Start(Engine& engine) {
    StateDump::AddSection("render", [&engine] {
        // Looked up at dump time, through an engine held by reference that must still be alive
        // then; without a render system the section is null.
        const RenderSystem* render = engine.FindSystem<RenderSystem>();
        if (!render) return nlohmann::json();
        const RenderStats& stats = render->LastFrameStats();
        return nlohmann::json{
            {"drawCalls", stats.drawCalls},           {"batches", stats.batches},
            {"instances", stats.instances},           {"triangles", stats.triangles},
            {"renderersDrawn", stats.renderersDrawn}, {"renderersCulled", stats.renderersCulled}};
    });
}
