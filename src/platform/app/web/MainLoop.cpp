#include "platform/app/detail/MainLoop.h"

#include <emscripten/emscripten.h>

#include "platform/app/Application.h"

namespace {

// What the browser's loop holds between display frames.
struct Running {
    std::unique_ptr<Application> application;
    std::optional<AutomationScript> script;
};

// clang-format off
EM_JS(void, VelkarnRunEnded, (int exitCode), {
    Module.velkarnExit = exitCode;
    if (Module.onVelkarnExit) Module.onVelkarnExit(exitCode);
});
// clang-format on

void StepOnce(void* state) {
    auto* running = static_cast<Running*>(state);
    if (running->application->Step()) return;
    int exitCode = running->application->Finish();
    emscripten_cancel_main_loop();
    delete running;  // the store closes and the log flushes, as at the end of main
    VelkarnRunEnded(exitCode);
}

}  // namespace

namespace detail {

int RunMainLoop(std::unique_ptr<Application> application, std::optional<AutomationScript> script) {
    auto* running = new Running{std::move(application), std::move(script)};
    running->application->Begin(running->script ? &*running->script : nullptr);
    // The browser calls it before each repaint (0: its own display rate); main returns at
    // once and the page's runtime stays up.
    emscripten_set_main_loop_arg(StepOnce, running, 0, 0);
    return Application::ExitDone;
}

}  // namespace detail
