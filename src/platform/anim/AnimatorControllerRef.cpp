/*
 * Fills a controller field by path through the engine's ControllerLibrary and shares ownership of
 * the result.
 */
#include "platform/anim/AnimatorControllerRef.h"

#include "platform/anim/ControllerLibrary.h"
#include "platform/core/Engine.h"

namespace {

const std::string NoPath;

}  // namespace

const std::string& AnimatorControllerRef::Path() const {
    return _controller ? _controller->path : NoPath;
}

bool AnimatorControllerRef::Assign(const std::string& path, std::string& error) {
    if (path.empty()) {
        _controller.reset();
        return true;
    }
    auto loaded = Engine::Current().GetSystem<ControllerLibrary>().Load(path, error);
    // A failed load returns before the assignment, so the controller held so far stays.
    if (!loaded) return false;
    _controller = std::move(loaded);
    return true;
}
