// A page that plays through the engine's web sound device: a looping tone of 4 s and a half
// second one-shot from the first frame, the device told each frame's real time as the
// game's audio system tells it. The page publishes what the device says
// (`Module.velkarnAudioState`) for the browser test to judge, beside what the page's
// audio callback counted (`Module.velkarnAudio.current`).
#include <emscripten.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/web/WebAudioDevice.h"

namespace {

// clang-format off
EM_JS(void, page_error, (const char* why), {
    Module.velkarnAudioState = {error: UTF8ToString(why)};
});
EM_JS(void, page_state, (int playing, int toneAlive, double tonePosition, int shotAlive), {
    Module.velkarnAudioState = {playing: !!playing, toneAlive: !!toneAlive, tonePosition: tonePosition,
                                shotAlive: !!shotAlive};
});
// clang-format on

std::shared_ptr<const AudioClip> Tone(const char* name, float seconds) {
    std::vector<float> samples(size_t(seconds * AudioClip::SampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::sin(2 * 3.14159265f * 440 * float(i) / AudioClip::SampleRate);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

struct Page {
    std::unique_ptr<WebAudioDevice> device;
    VoiceId tone = 0, shot = 0;
    double last = 0;
};

Page& ThePage() {
    static Page page;
    return page;
}

void RunFrame() {
    Page& page = ThePage();
    double now = emscripten_get_now() / 1000;
    page.device->Advance(now - page.last);
    page.last = now;
    page_state(page.device->Playing(), page.device->IsAlive(page.tone), page.device->Position(page.tone),
               page.device->IsAlive(page.shot));
}

}  // namespace

int main() {
    Page& page = ThePage();
    std::string why;
    page.device = WebAudioDevice::Open(why);
    if (!page.device) {
        page_error(why.c_str());
        return 0;
    }
    VoiceSettings tone;
    tone.clip = Tone("tone", 4);
    tone.volume = 0.5f;
    tone.loop = true;
    page.tone = page.device->Start(tone);
    VoiceSettings shot;
    shot.clip = Tone("shot", 0.5f);
    page.shot = page.device->Start(shot);
    page.last = emscripten_get_now() / 1000;
    emscripten_set_main_loop(RunFrame, 0, false);
}
