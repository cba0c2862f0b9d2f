/*
 * Ties a clip field to its resource path, loading through the current engine's ClipLibrary.
 */
#include "platform/audio/AudioClipRef.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"

namespace {

// Path returns a reference, so its empty answer must outlive the call.
const std::string NoPath;

}  // namespace

const std::string& AudioClipRef::Path() const {
    return _clip ? _clip->Name() : NoPath;
}

bool AudioClipRef::Assign(const std::string& path, std::string& error) {
    if (path.empty()) {
        _clip.reset();
        return true;
    }
    auto loaded = Engine::Current().GetSystem<ClipLibrary>().Load(path, error);
    // A failed load leaves the previous clip in place.
    if (!loaded) return false;
    _clip = std::move(loaded);
    return true;
}
