#pragma once
#include <memory>
#include <optional>

#include "platform/app/AutomationScript.h"

class Application;

namespace detail {

// Runs a started application to its end. On the desktop the loop is ours: it returns the
// run's exit code. In the browser the page owns the loop: the application steps once a
// display frame after this has returned, and the page hears the exit code when the run
// ends (web/MainLoop.cpp).
int RunMainLoop(std::unique_ptr<Application> application, std::optional<AutomationScript> script);

}  // namespace detail
