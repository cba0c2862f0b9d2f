/*
 * Fetches clips from the current engine's ClipLibrary and logs the reason for a failure, so
 * callers need only check for nullptr.
 */
#include "platform/audio/AudioClips.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view path) {
    std::string error;
    auto clip = Engine::Current().GetSystem<ClipLibrary>().Load(path, error);
    if (!clip) Log::Error(error);
    return clip;
}
