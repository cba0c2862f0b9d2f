#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineSystem.h"

// The engine's clips by resource path, each synthesised once from
// <assets root>/<path>.clip; changing the assets root forgets them.
class ClipLibrary : public EngineSystem {
public:
    // The clip, or nullptr with `error` set to the whole reason.
    std::shared_ptr<const AudioClip> Load(std::string_view path, std::string& error);

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::string _root;
};
