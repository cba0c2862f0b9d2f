#pragma once

class Engine;

// The dump's "render" section: what the last frame drew, as the render system counted it
//   "render": {"drawCalls": 41, "batches": 30, "instances": 880, "triangles": 52000,
//              "renderersDrawn": 70, "renderersCulled": 160}
// so a headless run shows what a change to the scene costs the renderer. Made with the
// texts, for a run that writes a dump (which then gathers its frames).
class FrameStatsDump {
public:
    static void Start(Engine& engine);
};
