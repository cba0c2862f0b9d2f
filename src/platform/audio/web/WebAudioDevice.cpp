#include "platform/audio/web/WebAudioDevice.h"

#include <emscripten.h>

#include <algorithm>

extern "C" EMSCRIPTEN_KEEPALIVE const float* velkarn_web_audio_mix(WebAudioDevice* device, int frames) {
    return device->MixBlock(frames);
}

// The page's side: one AudioContext per device, its script processor asking the device
// for each block, and the gesture listeners that start it. The page also counts what it
// played (`mixedFrames`, `peak`; `Module.velkarnAudio.current` is the last device opened,
// closed or not), so a test in a browser can tell sound from silence.
// clang-format off
EM_JS(int, velkarn_web_audio_open, (void* device, int rate, int block), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var all = Module.velkarnAudio || (Module.velkarnAudio = {next: 1, devices: {}});
    var page = all.next++;
    var context = new Context({sampleRate: rate});
    var node = context.createScriptProcessor(block, 0, 2);
    var entry = {context: context, node: node, mixedFrames: 0, peak: 0};
    node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        var frames = out.length;
        var at = Module["_velkarn_web_audio_mix"](device, frames) >> 2;
        var mono = HEAPF32.subarray(at, at + frames);
        out.getChannelData(0).set(mono);
        out.getChannelData(1).set(mono);
        entry.mixedFrames += frames;
        for (var i = 0; i < frames; ++i) entry.peak = Math.max(entry.peak, Math.abs(mono[i]));
    };
    node.connect(context.destination);
    entry.start = function() {
        if (context.state !== "running") context.resume();
    };
    ["pointerdown", "touchend", "keydown"].forEach(function(name) {
        window.addEventListener(name, entry.start, true);
    });
    entry.start();
    all.devices[page] = entry;
    all.current = entry;
    return page;
});

EM_JS(void, velkarn_web_audio_close, (int page), {
    var all = Module.velkarnAudio;
    var entry = all && all.devices[page];
    if (!entry) return;
    ["pointerdown", "touchend", "keydown"].forEach(function(name) {
        window.removeEventListener(name, entry.start, true);
    });
    entry.node.onaudioprocess = null;
    entry.node.disconnect();
    entry.context.close();
    delete all.devices[page];
    entry.closed = true;  // its counts stay readable as `current` after the run
});

EM_JS(int, velkarn_web_audio_running, (int page), {
    var entry = Module.velkarnAudio.devices[page];
    return entry && entry.context.state === "running" ? 1 : 0;
});
// clang-format on

WebAudioDevice::WebAudioDevice() : MixerDevice(OutputRate, BlockFrames), _block(BlockFrames) {}

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open(std::string& why) {
    std::unique_ptr<WebAudioDevice> device(new WebAudioDevice());
    device->_page = velkarn_web_audio_open(device.get(), OutputRate, BlockFrames);
    if (device->_page == 0) {
        why = "this browser has no Web Audio";
        return nullptr;
    }
    return device;
}

WebAudioDevice::~WebAudioDevice() {
    if (_page != 0) velkarn_web_audio_close(_page);
}

bool WebAudioDevice::Playing() const {
    return _page != 0 && velkarn_web_audio_running(_page) != 0;
}

const float* WebAudioDevice::MixBlock(int frames) {
    frames = std::max(frames, 0);
    if (size_t(frames) > _block.size()) _block.resize(size_t(frames));
    _mixer.Mix(_block.data(), frames, 1);
    return _block.data();
}

void WebAudioDevice::Advance(double seconds) {
    if (Playing())
        _mixer.ForgetOwedTime();  // the page pulls the voices on in real time itself
    else
        _mixer.SkipTime(seconds);
    _mixer.Reap();
}
