#pragma once
// A running engine over a real store file in a temporary folder, which is also the assets
// root for the clips the tests synthesise. Everything is undone afterwards, including the
// event bus, which outlives engines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Core.h"
#include "platform/audio/Audio.h"
#include "platform/core/Core.h"
#include "platform/resources/Resources.h"
#include "platform/store/Store.h"

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-game-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
        dataDir = pattern;
        Resources::SetRoot(dataDir);
        store = Store::Open(dataDir + "/data");
        Store::SetCurrent(store.get());
        EventUtil::Clear();
    }
    ~GameFixture() override {
        EventUtil::Clear();
        Store::SetCurrent(nullptr);
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    GameObject& Create(const std::string& name) { return engine.GetScene().CreateObject(name); }

    // A source on its own object, silent until told, with a sine clip of `seconds`.
    AudioSource& Source(const std::string& name, float seconds = 0.5f) {
        std::filesystem::path file = dataDir + "/Audio/" + name + ".clip";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"synth": "sine", "seconds": )" << seconds << "}";
        GameObject& object = Create(name);
        object.SetActive(false);  // so playOnAwake is off before the source first wakes
        auto& source = object.AddComponent<AudioSource>();
        source.playOnAwake = false;
        std::string error;
        EXPECT_TRUE(source.clip.Assign("Audio/" + name, error)) << error;
        object.SetActive(true);
        return source;
    }

    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }

    Engine engine;
    std::string dataDir;
    std::unique_ptr<Store> store;
};
