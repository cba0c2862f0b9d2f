#pragma once
// The host activity (the phone app around the game), at a glance.
//
//   ScriptedHost host(HostMode::Success);            // or DesktopHost, or the phone's own
//   host.SetAnswerObject("HostBridge");               // the scene object that hears back
//   host.SetAnswer("PlayVideo", "VideoWatched", "VideoSkipped");   // names: the game's
//   host.SetStatistics("report", dataDir + "/statistics.jsonl");
//   Host::SetCurrent(&host);
//
//   Host::Call("PlayVideo", {});                      // from the game's bridge
//   // next frame, before Update: HostBridge gets SendMessage("VideoWatched", "")
//
// HostActivity   Call(method, args) plus the configuration above, Post(callback, text)
//                for unprompted messages, Calls() (method, args, frame) in order: the
//                latest HostCallRecord::DefaultCapacity, numbered, plus the total.
// ScriptedHost   answers success / fail / never (SetMode), after SetAnswerDelayFrames(n)
//                frames (1 by default); ParseMode("success" | "fail" | "never").
// DesktopHost    plays a simulated video for VideoSeconds of unscaled time, then answers
//                success; PendingOverlay() says what is showing, CloseOverlay(rewarded)
//                ends it early; logs every call.
// HostMailbox    the engine system that delivers answers in BeforeUpdate; an answer whose
//                object is gone is dropped with a log line.
// Statistics     one JSON object per line, UTF-8, flushed per line:
//                {"frame":N,"event":"...","type":"...","count":1}; a failed write is one
//                logged error and loses only that line.
#include <string>
#include <vector>

#include "platform/host/DesktopHost.h"
#include "platform/host/HostActivity.h"
#include "platform/host/HostCall.h"
#include "platform/host/HostMailbox.h"
#include "platform/host/ScriptedHost.h"

// The host the game talks to; set by the application (or a test), never owned here.
class Host {
public:
    static HostActivity* Current() { return _current; }
    static void SetCurrent(HostActivity* host) { _current = host; }
    // Forwards to the current host; without one the call is logged and goes nowhere.
    static void Call(const std::string& method, const std::vector<std::string>& args = {});

private:
    static inline HostActivity* _current = nullptr;
};
