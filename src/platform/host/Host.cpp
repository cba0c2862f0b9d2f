/*
 * Passes a game call on to the current host activity, or logs a warning when none is set.
 */
#include "platform/host/Host.h"

#include "platform/log/Log.h"

void Host::Call(const std::string& method, const std::vector<std::string>& args) {
    if (!_current) {
        Log::Warning("host call " + method + " went nowhere: no host activity is set (Host::SetCurrent)");
        return;
    }
    _current->Call(method, args);
}
