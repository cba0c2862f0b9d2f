#include <vector>

#include "FuzzTarget.h"
#include "ads/PlanBody.h"

// The remote plan's answer comes off the network: whatever the server or a proxy sends.
VELKARN_FUZZ_TARGET(PlanBody) {
    std::string_view body = AsText(data, size);
    std::vector<int> caps(12, -1);
    PlanBody::Outcome outcome = PlanBody::Apply(body, caps);
    if (outcome.stored < 0 || outcome.stored > static_cast<int>(caps.size())) __builtin_trap();
    PlanBody::Printable(body);
    return 0;
}
