#include "crowd/CameraCheck.h"

#include <algorithm>
#include <cmath>

#include "core/CameraFollow.h"
#include "core/FarScenery.h"
#include "crowd/PlayerPos.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"

namespace {

nlohmann::json Point(Vector3 v) {
    return {v.x, v.y, v.z};
}

nlohmann::json Described(const CameraCheck::Sample& s) {
    return {{"time", s.time},
            {"viewport", {s.viewport.x, s.viewport.y}},
            {"depth", s.viewport.z},
            {"camera", Point(s.camera)},
            {"leader", Point(s.leader)},
            {"occludedBy", s.occludedBy},
            {"faded", s.faded}};
}

}  // namespace

bool CameraCheck::Sample::OffScreen() const {
    return viewport.z <= 0 || offCentre > 1;
}

std::optional<CameraCheck::Sample> CameraCheck::Take() {
    const Camera* camera = Camera::Main();
    const PlayerPos* leader = PlayerPos::Instance();
    if (!camera || !leader) return std::nullopt;
    Sample s;
    s.camera = camera->GetTransform().Position();
    s.leader = leader->GetTransform().Position();
    Vector3 crowd = CameraFollow::CrowdPoint(leader->GetTransform());
    s.viewport = camera->WorldToViewportPoint(crowd);
    float half = Middle / 2;
    s.offCentre = std::max(std::abs(s.viewport.x - 0.5f), std::abs(s.viewport.y - 0.5f)) / half;
    s.occludedBy = FarScenery::OnLine(s.camera, crowd);
    if (const CameraFollow* rig = CameraFollow::Instance()) s.faded = rig->Fade().Hidden();
    return s;
}

void CameraCheck::Frame(float deltaTime, bool running, int level) {
    if (!running) {
        _inRun = false;
        return;
    }
    if (!_inRun) {
        _inRun = true;
        _runTime = 0;
        _nextSample = Every;
        _runs.push_back({level});
    }
    _runTime += deltaTime;
    if (_runTime + 1e-4f < _nextSample) return;
    _nextSample += Every;
    if (std::optional<Sample> sample = Take()) {
        sample->time = _runTime;
        Note(_runs.back(), *sample);
    }
}

void CameraCheck::Note(Run& run, const Sample& sample) const {
    ++run.samples;
    if (sample.OffScreen()) ++run.offScreen;
    if (!sample.occludedBy.empty()) ++run.occluded;
    if (sample.faded > 0) ++run.faded;
    if (!run.worst || sample.offCentre > run.worst->offCentre) run.worst = sample;
    if (!run.firstOccluded && (!sample.occludedBy.empty() || sample.faded > 0)) run.firstOccluded = sample;
    if (sample.OffScreen() || !sample.occludedBy.empty() || sample.faded > 0)
        Log::Debug(Log::Str("CameraCheck: level ", run.level, " at ", sample.time, " s: the leader at (",
                            sample.viewport.x, ", ", sample.viewport.y, ") of the picture, depth ",
                            sample.viewport.z, "; in the way: '", sample.occludedBy, "', hidden ",
                            sample.faded));
}

nlohmann::json CameraCheck::Report() const {
    nlohmann::json runs = nlohmann::json::array();
    for (const Run& run : _runs)
        runs.push_back({{"level", run.level},
                        {"samples", run.samples},
                        {"offScreen", run.offScreen},
                        {"occluded", run.occluded},
                        {"faded", run.faded},
                        {"worst", run.worst ? Described(*run.worst) : nullptr},
                        {"firstOccluded", run.firstOccluded ? Described(*run.firstOccluded) : nullptr}});
    std::optional<Sample> now = Take();
    nlohmann::json seen = now ? Described(*now) : nlohmann::json(nullptr);
    if (now) seen["running"] = _inRun;
    return {{"runs", std::move(runs)}, {"now", std::move(seen)}};
}
