#include "core/AudioManager.h"

#include <algorithm>

#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"

REGISTER_COMPONENT(AudioManager);

AudioManager* AudioManager::Instance() {
    // Checked by type: a handle kept from an engine that has since gone may name a slot of
    // the current one.
    return dynamic_cast<AudioManager*>(_instance.GetObject());
}

void AudioManager::Awake() {
    if (!Instance()) _instance = this;
}

void AudioManager::Start() {
    PlanManager* plan = PlanManager::Instance();
    if (!plan) return;
    // Held weakly: the hook may outlive this object (a scene without audio after it).
    Ref<AudioManager> self = this;
    plan->AddButtonSoundListener([self] {
        if (AudioManager* audio = self.Get()) audio->PlayButAudioClick();
    });
}

void AudioManager::OnDestroy() {
    if (Instance() == this) _instance = nullptr;
}

void AudioManager::PlayGameWinAudioClick() {
    PlayUnlessMuted(GameWinAudio, "GameWinAudio");
}
void AudioManager::PlayButAudioClick() {
    PlayUnlessMuted(ButAudio, "ButAudio");
}
void AudioManager::PlayRestartAudioClick() {
    PlayUnlessMuted(RestartAudio, "RestartAudio");
}
void AudioManager::PlayGamePlayAudioClick() {}
void AudioManager::FailAudioClick() {
    PlayUnlessMuted(FailAudio, "FailAudio");
}
void AudioManager::GetGunAudioClick() {
    PlayUnlessMuted(GetGunAudio, "GetGunAudio");
}
void AudioManager::GetGoldAudioClick() {
    PlayUnlessMuted(GetGoldAudio, "GetGoldAudio");
}
void AudioManager::increaseAudioClick() {
    PlayUnlessMuted(increaseAudio, "increaseAudio");
}
void AudioManager::CelebrateAudioClick() {
    PlayUnlessMuted(CelebrateAudio, "CelebrateAudio");
}

void AudioManager::BgAudioClick() {
    if (!IsCloseAudio) {
        PlayUnlessMuted(BgAudio, "BgAudio");
    } else if (BgAudio) {
        BgAudio->Stop();
    }
}

void AudioManager::PlayUnlessMuted(const Ref<AudioSource>& source, std::string_view field) {
    if (IsCloseAudio) return;
    if (source) {
        source->Play();
        return;
    }
    // A scene without one of the sources is an asset fault: say so once, then stay quiet.
    if (std::find(_missingReported.begin(), _missingReported.end(), field) != _missingReported.end()) return;
    _missingReported.push_back(field);
    Log::Warning(Log::Str("AudioManager on ", Name(), ": ", field,
                          " has no sound source; assign one in the scene to hear it"));
}

void AudioManager::Describe(FieldVisitor& v) {
    v("GameWinAudio", GameWinAudio);
    v("ButAudio", ButAudio);
    v("RestartAudio", RestartAudio);
    v("GamePlayAudio", GamePlayAudio);
    v("FailAudio", FailAudio);
    v("BgAudio", BgAudio);
    v("GetGunAudio", GetGunAudio);
    v("GetGoldAudio", GetGoldAudio);
    v("increaseAudio", increaseAudio);
    v("CelebrateAudio", CelebrateAudio);
    v("IsCloseAudio", IsCloseAudio);
}
