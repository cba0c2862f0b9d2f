#pragma once
#if defined(VELKARN_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

namespace detail {

// Mesa's EGL makes a one-time allocation when it sets up a window's surface and loses it
// when the window goes; in sanitizer builds the leak check would blame every window for
// it. While one of these lives, what is allocated is left out of the leak check: wrap
// nothing but calls into the driver with it.
class DriverAllocations {
public:
#if defined(VELKARN_ADDRESS_SANITIZER)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    DriverAllocations() {}
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace detail
