#pragma once

// The ads' part of the state dump, read when the dump is written (the dump's own
// "timeScale" shows the offline pause):
//   "plan"  {"MoreAD": caps, "MOREAD": {feature number: grants so far}, "fetch": what became
//            of the plan request}                             (null without a PlanManager)
//   "host"  {"calls": [{"method", "args", "frame"}] so far, "ChannelName", "videoPending":
//            whether a video's success action waits, "offlineNotice": whether it shows}
class AdsStateDump {
public:
    // Adds the sections to the current engine's dump (again: replaces them).
    static void Register();
};
