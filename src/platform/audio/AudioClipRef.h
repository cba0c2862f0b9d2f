#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/FieldVisitor.h"

// A clip-valued field: "clip": "Velkarn/Audio/BulletAudio" in a template.
class AudioClipRef : public AssetSlot {
public:
    AudioClipRef() = default;
    AudioClipRef(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

    const char* AssetKind() const override { return "audioClip"; }
    const std::string& Path() const override;
    // Loads the clip at `path`; an empty path clears the field.
    bool Assign(const std::string& path, std::string& error) override;

    const AudioClip* Get() const { return _clip.get(); }
    const std::shared_ptr<const AudioClip>& Shared() const { return _clip; }
    explicit operator bool() const { return _clip != nullptr; }

private:
    std::shared_ptr<const AudioClip> _clip;
};
