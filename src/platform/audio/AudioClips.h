#pragma once
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

// Clips by resource path: AudioClips::Get("Velkarn/Audio/BulletAudio") synthesises
// <assets root>/Velkarn/Audio/BulletAudio.clip once and hands out the same clip after.
class AudioClips {
public:
    // nullptr, with the reason logged, when there is no such clip or its recipe is bad.
    static std::shared_ptr<const AudioClip> Get(std::string_view path);
};
