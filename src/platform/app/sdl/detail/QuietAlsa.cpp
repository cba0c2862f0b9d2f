#include "platform/app/sdl/detail/QuietAlsa.h"

#include <dlfcn.h>

namespace detail {

namespace {

// The shape of ALSA's snd_lib_error_handler_t, without needing its development headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void DropAlsaLine(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    // Never closed: SDL opens the same library again, and the handler must stay ours for good.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA here, nothing that could print
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&DropAlsaLine);
}

}  // namespace detail
