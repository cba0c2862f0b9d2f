#pragma once
#include <chrono>
#include <functional>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/net/Http.h"

// Runs frames of `engine`, a few milliseconds of real time apart, until `done` holds or
// `limit` passes; false when it never held, so a request that hangs fails the test instead
// of hanging it.
bool RunFramesUntil(Engine& engine, const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(10));

// One request through the engine's client, answered in its frames; nothing when no answer came.
std::optional<HttpResult> FetchThroughFrames(Engine& engine, HttpRequest request);
