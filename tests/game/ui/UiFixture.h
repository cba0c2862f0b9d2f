#pragma once
// The screens of the UI registry (GameMangerFixture) plus makers for what the HUD and
// the widgets hang on them: UI children, synthesised sounds, a recording host.
#include <string>

#include "core/AudioManager.h"
#include "game/core/GameMangerFixture.h"
#include "platform/host/ScriptedHost.h"
#include "platform/ui/UI.h"

class UiFixture : public GameMangerFixture {
protected:
    UiFixture() { Host::SetCurrent(&host); }

    // A UI object under `parent` with a rect of `size` centred at `local`.
    GameObject& UiChild(const std::string& name, GameObject& parent, Vector2 size = {100, 100},
                        Vector3 local = {0, 0, 0}) {
        GameObject& child = engine.GetScene().CreateObject(name, &parent.GetTransform());
        auto& rect = child.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        child.GetTransform().SetLocalPosition(local);
        return child;
    }

    // An audio manager with the sounds the screens play, each silent until played.
    AudioManager& MakeAudio() {
        auto& audio = Create("AudioManager").AddComponent<AudioManager>();
        audio.ButAudio = Source("ButAudio");
        audio.BgAudio = Source("BgAudio", 5);
        audio.RestartAudio = Source("RestartAudio");
        audio.CelebrateAudio = Source("CelebrateAudio");
        return audio;
    }

    // Every sound of the audio manager stopped, so a test sees what plays next.
    void Silence() {
        for (AudioSource* source : FindObjectsOfType<AudioSource>(true)) source->Stop();
    }

    int HostCalls(const std::string& method) const {
        int count = 0;
        for (const HostCall& call : host.Calls()) count += call.method == method;
        return count;
    }

    ScriptedHost host;
};
