/*
 * Hands the application its script, or null without one, and destroys it after Run.
 */
#include "platform/app/detail/MainLoop.h"

#include "platform/app/Application.h"

namespace detail {

int RunMainLoop(std::unique_ptr<Application> application, std::optional<AutomationScript> script) {
    return application->Run(script ? &*script : nullptr);
}

}  // namespace detail
