#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Every sound of the game, each a source in the scene, behind one mute flag.
//
//   if (AudioManager* audio = AudioManager::Instance()) audio->PlayButAudioClick();
//
// Each *Click plays its source from the start (again, if it was playing) unless
// IsCloseAudio is set. BgAudioClick applies the flag to the music: stops it when muted,
// restarts it otherwise. The flag mirrors the stored sound switch.
class AudioManager : public Behaviour {
public:
    Ref<AudioSource> GameWinAudio;
    Ref<AudioSource> ButAudio;
    Ref<AudioSource> RestartAudio;
    Ref<AudioSource> GamePlayAudio;  // in the scene, but no moment of the game plays it
    Ref<AudioSource> FailAudio;
    Ref<AudioSource> BgAudio;
    Ref<AudioSource> GetGunAudio;
    Ref<AudioSource> GetGoldAudio;
    Ref<AudioSource> increaseAudio;
    Ref<AudioSource> CelebrateAudio;
    bool IsCloseAudio = false;  // muted

    // The first live AudioManager of the scene; nullptr when there is none.
    static AudioManager* Instance();

    void PlayGameWinAudioClick();
    void PlayButAudioClick();
    void PlayRestartAudioClick();
    void PlayGamePlayAudioClick();
    void FailAudioClick();
    void GetGunAudioClick();
    void GetGoldAudioClick();
    void increaseAudioClick();
    void CelebrateAudioClick();
    void BgAudioClick();

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    // Lends the reward panels the button sound through the plan's click-sound hook.
    void Start() override;
    void OnDestroy() override;

private:
    void PlayUnlessMuted(const Ref<AudioSource>& source, std::string_view field);

    // Set when an AudioManager is created while it is none (never set or destroyed).
    static inline Ref<AudioManager> _instance;
    std::vector<std::string_view> _missingReported;
};
