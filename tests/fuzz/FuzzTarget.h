#pragma once
// A fuzz target: one of our readers fed arbitrary bytes through its real entry point.
//
//   VELKARN_FUZZ_TARGET(PlanBody) { PlanBody::Apply(AsText(data, size), caps); return 0; }
//
// Built with VELKARN_FUZZ_ENTRY (the clang build), the file is a libFuzzer binary of its
// own; otherwise the target joins FuzzTargets and the corpus test runs it over the inputs
// committed under tests/fuzz/, so those stay checked in every build.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/log/Log.h"

#ifndef VELKARN_FUZZ_ENTRY
#include "FuzzTargets.h"
#endif

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

#ifdef VELKARN_FUZZ_ENTRY
// Bad input is the point here, so the lines it makes are not echoed.
#define VELKARN_FUZZ_TARGET(Name)                                               \
    static int Fuzz##Name(const uint8_t* data, size_t size);                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {   \
        [[maybe_unused]] static const bool quiet = (Log::SetEcho(false), true); \
        return Fuzz##Name(data, size);                                          \
    }                                                                           \
    static int Fuzz##Name(const uint8_t* data, size_t size)
#else
#define VELKARN_FUZZ_TARGET(Name)                                                                  \
    static int Fuzz##Name(const uint8_t* data, size_t size);                                       \
    [[maybe_unused]] static const bool Fuzz##Name##_listed = FuzzTargets::Add(#Name, &Fuzz##Name); \
    static int Fuzz##Name(const uint8_t* data, size_t size)
#endif
