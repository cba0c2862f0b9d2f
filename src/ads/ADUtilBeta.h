#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/time/Routine.h"

namespace ADUtil {

// Asks the plan host once, at start, whether a switch is on: a body of exactly "1".
// Empty URL: "<--plan-host>/googleCo/OpenInfo.php". Nothing in the game reads IsOpen yet.
class ADUtilBeta : public Behaviour {
public:
    static constexpr const char* FlagPath = "/googleCo/OpenInfo.php";
    static constexpr size_t MaxFlagBytes = 4096;

    std::string URL;
    bool IsOpen = false;

    void Start() override;
    void Describe(FieldVisitor& v) override;

private:
    Routine FetchFlag(std::string url);
};

}  // namespace ADUtil
