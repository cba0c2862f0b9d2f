#pragma once
// An engine reading clip recipes from a temporary folder of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ScratchAssets.h"
#include "platform/audio/Audio.h"
#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

struct AudioWorld {
    Engine engine;
    ScratchAssets assets;
    std::string root = assets.Root();

    AudioWorld() { Resources::SetRoot(root); }

    void Write(const std::string& file, const std::string& text) { assets.Write(file, text); }

    // A sine clip of `seconds` at Audio/<name>.clip.
    AudioClipRef Clip(const std::string& name, float seconds) {
        Write("Audio/" + name + ".clip", R"({"synth": "sine", "seconds": )" + std::to_string(seconds) + "}");
        AudioClipRef ref;
        std::string error;
        EXPECT_TRUE(ref.Assign("Audio/" + name, error)) << error;
        return ref;
    }

    // A source that waits to be told to play.
    AudioSource& Source(const AudioClipRef& clip, bool loop = false) {
        auto& source = engine.GetScene().CreateObject("Speaker").AddComponent<AudioSource>();
        source.clip = clip;
        source.loop = loop;
        return source;
    }

    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }

    const NullAudioDevice& Null() { return dynamic_cast<NullAudioDevice&>(AudioSystem::Current().Device()); }
};
