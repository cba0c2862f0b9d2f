#pragma once

// The dump's "win" section while a win screen exists: the run's end gold, the multiple
// under the needle and what the video would pay for it right now, and the label that
// shows it. Adding it again replaces it.
namespace WinDump {
void Register();
}  // namespace WinDump
