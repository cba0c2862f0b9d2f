#pragma once

namespace detail {

// ALSA's library prints its own diagnostics on stderr ("ALSA lib confmisc.c:855:
// (parse_card) cannot find card '0'", eight lines on a machine with no sound card) while
// SDL looks for a device, although SDL reports the failure in words of its own. This loads
// the library SDL will load (when it is installed) and gives it a handler that drops those
// lines, so a run without sound says so in one log line. Safe to call any number of times.
void QuietAlsa();

}  // namespace detail
