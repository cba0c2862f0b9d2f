#pragma once
#include <string>
#include <vector>

// One call the game made into the host, as a host keeps it for tests and automation.
struct HostCall {
    std::string method;
    std::vector<std::string> args;  // in order; numbers in decimal
    long long frame = 0;            // the engine frame it was made in
};
