/*
 * Samples where the crowd stands in the main camera's picture and keeps counts and the worst case
 * for each run. Frame drives it: while a run is on, it passes what Take sees of the leader to
 * Note, and once the run stops it hands over to WatchEndView for as long as the end view lasts.
 * Both write to the last entry of _runs, which Frame adds when a run begins. Report turns the
 * entries into JSON and adds one fresh sample.
 */
#include "crowd/CameraCheck.h"

#include <algorithm>
#include <cmath>

#include "core/CameraFollow.h"
#include "core/FarScenery.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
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

// The finish line is behind the crowd and the end view is easing in or on, before the outcome.
bool InEndView() {
    const GameManger* game = GameManger::Instance();
    const LevelManger* level = LevelManger::Instance();
    return game && game->IsGamePlay && !game->IsFail && !game->IsWin && level && level->CameraIsEnd;
}

constexpr float EndViewSettle = 2;     // seconds the end view's ease takes to arrive
constexpr float EndViewMiddle = 0.9f;  // the share of the picture the crowd must stand in

bool OutsideEndView(Vector3 viewport) {
    // Half of 0.9 is 0.45, so x and y may lie between 0.05 and 0.95. A depth of zero or less is
    // not in front of the camera, whatever x and y say.
    float half = EndViewMiddle / 2;
    return viewport.z <= 0 || std::abs(viewport.x - 0.5f) > half || std::abs(viewport.y - 0.5f) > half;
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
    // The larger of the two distances decides, scaled so that 1 is the edge of the middle. At
    // (0.61, 0.44) they are 0.11 and 0.06, and 0.11 / 0.3 gives about 0.37.
    s.offCentre = std::max(std::abs(s.viewport.x - 0.5f), std::abs(s.viewport.y - 0.5f)) / half;
    s.occludedBy = FarScenery::OnLine(s.camera, crowd);
    if (const CameraFollow* rig = CameraFollow::Instance()) s.faded = rig->Fade().Hidden();
    return s;
}

std::optional<Vector3> CameraCheck::CrowdInView() {
    const Camera* camera = Camera::Main();
    const GameManger* game = GameManger::Instance();
    if (!camera || !game) return std::nullopt;
    Vector3 sum{};
    int count = 0;
    // Empty references in the list are skipped and not counted, so they don't pull the mean
    // towards the origin.
    for (const Ref<GameObject>& teammate : game->TeammateList)
        if (teammate) {
            sum += teammate->GetTransform().Position();
            ++count;
        }
    if (count == 0) return std::nullopt;
    return camera->WorldToViewportPoint(sum / static_cast<float>(count));
}

void CameraCheck::Frame(float deltaTime, bool running, int level) {
    _running = running;
    if (!running) {
        // _inRun stays set through the end view, so its samples go to the run just played. Any
        // other stop closes the entry, and the next running frame opens a new one.
        if (_inRun && InEndView())
            WatchEndView(deltaTime);
        else
            _inRun = false;
        return;
    }
    if (!_inRun) {
        _inRun = true;
        _runTime = 0;
        // The first sample falls half a second into the run, not on its first frame.
        _nextSample = Every;
        _endTime = 0;
        _nextEndSample = EndViewSettle;
        _runs.push_back({level});
    }
    _runTime += deltaTime;
    // The small tolerance accepts a sum of frame times that rounding left just short of the mark,
    // such as thirty frames of 1/60 s for 0.5 s.
    if (_runTime + 1e-4f < _nextSample) return;
    // Stepping on from the mark and not from the current time keeps late frames from shifting
    // later samples. It moves on even if Take finds nothing, so that sample is dropped, not
    // retried.
    _nextSample += Every;
    if (std::optional<Sample> sample = Take()) {
        sample->time = _runTime;
        Note(_runs.back(), *sample);
    }
}

void CameraCheck::WatchEndView(float deltaTime) {
    _endTime += deltaTime;
    if (_endTime + 1e-4f < _nextEndSample) return;
    _nextEndSample += Every;
    std::optional<Vector3> crowd = CrowdInView();
    if (!crowd) return;
    Run& run = _runs.back();
    // Only looks that found a crowd count, so endOffScreen is always a share of real samples.
    ++run.endSamples;
    if (!OutsideEndView(*crowd)) return;
    ++run.endOffScreen;
    auto outside = [](Vector3 v) { return std::max(std::abs(v.x - 0.5f), std::abs(v.y - 0.5f)); };
    // Only samples that failed the check get here, so endWorst stays empty for a run whose end
    // view held the crowd throughout, unlike worst, which Note fills from the first sample on.
    if (!run.endWorst || outside(*crowd) > outside(*run.endWorst)) run.endWorst = crowd;
    Log::Debug(Log::Str("CameraCheck: level ", run.level, " end view at ", _endTime, " s: the crowd at (",
                        crowd->x, ", ", crowd->y, ") of the picture, depth ", crowd->z));
}

void CameraCheck::Note(Run& run, const Sample& sample) const {
    ++run.samples;
    // The counts overlap: one sample can be off screen, occluded and faded at once, so they may
    // add up to more than samples.
    if (sample.OffScreen()) ++run.offScreen;
    if (!sample.occludedBy.empty()) ++run.occluded;
    if (sample.faded > 0) ++run.faded;
    // A tie keeps the earlier sample.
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
                        {"endSamples", run.endSamples},
                        {"endOffScreen", run.endOffScreen},
                        {"endWorst", run.endWorst ? Point(*run.endWorst) : nullptr},
                        {"worst", run.worst ? Described(*run.worst) : nullptr},
                        {"firstOccluded", run.firstOccluded ? Described(*run.firstOccluded) : nullptr}});
    // Taken at the moment of the report, outside the sampling clock, so its "time" stays 0: only
    // Frame fills that in.
    std::optional<Sample> now = Take();
    nlohmann::json seen = now ? Described(*now) : nlohmann::json(nullptr);
    // Writing a key into a JSON null would turn it into an object, so "now" is left null when
    // there is no sample.
    if (now) seen["running"] = _running;
    return {{"runs", std::move(runs)}, {"now", std::move(seen)}};
}
