/*
 * Turns the frame rate into the fixed length every frame reports.
 */
#include "platform/app/HeadlessFrontend.h"

#include <cassert>

HeadlessFrontend::HeadlessFrontend(int fps) : _fps(fps), _frameTime(1.0f / static_cast<float>(fps)) {
    assert(fps > 0 && "HeadlessFrontend needs a positive frame rate");
}
