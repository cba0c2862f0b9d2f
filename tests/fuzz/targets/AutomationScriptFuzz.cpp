#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/app/AutomationScript.h"

// Scripts are typed by hand and passed on the command line; every line is checked first.
VELKARN_FUZZ_TARGET(AutomationScript) {
    std::vector<std::string> errors;
    auto script = AutomationScript::Parse(AsText(data, size), "fuzz.script", errors);
    // A refused script always says why; an accepted one has no complaints.
    if (script.has_value() == !errors.empty()) __builtin_trap();
    if (script) script->Dumps();
    return 0;
}
