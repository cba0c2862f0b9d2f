#pragma once
// Sound: sources playing synthesised clips on a device.
//
//   AudioSource {"clip": "Velkarn/Audio/BulletAudio", "volume": 1, "pitch": 1, "loop": false,
//                "mute": false, "playOnAwake": true, "ignoreListenerPause": false}
//     Play() (from the start, again if playing), Stop(), Pause(), UnPause(),
//     PlayOneShot(clip, volumeScale) (overlaps), IsPlaying(), Time(), SetTime(s).
//   AudioListener (component on the camera) ::SetPause(bool), ::SetVolume(0..1).
//   AudioClips::Get(path) / AudioClipRef fields: <assets root>/<path>.clip, JSON, 44100 Hz mono:
//     {"synth": "sine" | "square" | "triangle" | "saw" | "noise", "seconds": 0.1,
//      "frequency": 440, "endFrequency": 880, "volume": 0.5, "attack": 0.005, "release": 0.02,
//      "seed": 1, "notes": [[440, 0.2], [0, 0.1], [660, 0.2]]}
//   AudioSystem (engine system, end of frame) moves voices on by UNSCALED time: sound is
//   not slowed or stopped by the time scale. AudioDevice is what a sound back end
//   implements; NullAudioDevice (headless) runs the sound card's voice mixer without
//   making samples, so voices end and loop when they would on the desktop.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
