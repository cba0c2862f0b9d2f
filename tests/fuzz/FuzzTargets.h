#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Every fuzz target linked into the corpus test, by name (the folder of its inputs).
class FuzzTargets {
public:
    using Entry = int (*)(const uint8_t* data, size_t size);
    struct Target {
        std::string_view name;
        Entry entry;
    };

    static bool Add(std::string_view name, Entry entry);
    static const std::vector<Target>& All();
};
