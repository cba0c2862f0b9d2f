/*
 * Keeps one record per run and fills it by comparing the stored gold and upgrade levels with those
 * of the last look. Started opens a record, Ended writes its result but leaves it open, and Watch
 * goes on booking changes to it until the next Started or Close. `_gold` and `_seen` are the
 * baselines, moved forward by each look at an open record, so no change is booked twice.
 */
#include "crowd/RunLog.h"

#include <algorithm>
#include <cstdio>

#include "core/PlayeData.h"
#include "ui/MainPanel.h"

namespace {
// Limits the names added per upgrade in one Watch: a jump of 1000 levels puts 20 entries in
// `bought`.
constexpr long long MaxNotedPerLook = 20;
}  // namespace

RunLog::Upgrades RunLog::Upgrades::Stored() {
    return {PlayeData::GetAddRoleLvl(), PlayeData::GetAddGoldLvl(), PlayeData::GetAddEliteLvl(),
            PlayeData::GetAttackNum(), PlayeData::GetAttackSpeedNum()};
}

nlohmann::json RunLog::Upgrades::Json() const {
    return {{"role", role}, {"gold", gold}, {"elite", elite}, {"attack", attack}, {"speed", speed}};
}

nlohmann::json RunLog::Record::Json() const {
    return {{"level", level},
            {"outcome", outcome},
            {"seconds", seconds},
            {"crowdStart", crowdStart},
            {"crowdPeak", crowdPeak},
            {"crowd", crowd},
            {"leader", {leader.x, leader.y, leader.z}},
            {"yaw", yaw},
            {"goldBefore", goldBefore},
            {"goldAfter", GoldAfter()},
            {"earned", earned},
            {"gifts", gifts},
            {"spent", spent},
            {"upgradesBefore", upgradesBefore.Json()},
            {"upgrades", upgrades.Json()},
            {"bought", bought},
            {"rewards", rewards}};
}

std::string RunLog::Record::Line() const {
    // snprintf cuts the figures to fit the buffer; the lists of names are appended to the string
    // afterwards and are not limited by it.
    char figures[160];
    std::snprintf(figures, sizeof figures,
                  "level %d %s in %.1f s, crowd %d/%d/%d, gold %d -> %d (paid %d, gifts %d), spent %d", level,
                  outcome.empty() ? "unfinished" : outcome.c_str(), seconds, crowdStart, crowdPeak, crowd,
                  goldBefore, GoldAfter(), earned, gifts, spent);
    std::string line = figures;
    auto list = [&line](const char* what, const std::vector<std::string>& names) {
        if (names.empty()) return;
        line += std::string(", ") + what;
        for (const std::string& name : names) line += " " + name;
    };
    list("bought", bought);
    list("rewards", rewards);
    return line;
}

void RunLog::Started(int level, double time, int crowd) {
    // Books the last purchases to the previous record, and must come before the baselines are
    // reset below. On the first run nothing is open and it does nothing.
    Watch();
    Record record;
    record.level = level;
    record.startTime = time;
    record.crowdStart = record.crowdPeak = record.crowd = crowd;
    record.goldBefore = _gold = PlayeData::GetGold();
    record.upgradesBefore = record.upgrades = _seen = Upgrades::Stored();
    _runs.push_back(std::move(record));
    _open = true;
}

void RunLog::Running(int crowd) {
    if (!_open) return;
    Record& run = _runs.back();
    run.crowdPeak = std::max(run.crowdPeak, crowd);
}

void RunLog::Ended(bool won, double time, int crowd, Vector3 leader, float yaw) {
    if (!_open) return;
    Record& run = _runs.back();
    run.outcome = won ? "won" : "failed";
    run.seconds = time - run.startTime;
    run.crowd = crowd;
    run.crowdPeak = std::max(run.crowdPeak, crowd);
    run.leader = leader;
    run.yaw = yaw;
}

void RunLog::Watch(bool gift) {
    if (!_open) return;
    Record& run = _runs.back();
    int gold = PlayeData::GetGold();
    // Only the net change is seen: 60 to 112 books 52, but a gain of 50 and a purchase of 30
    // between two looks book 20 as gained and nothing as spent.
    if (gold > _gold) (gift ? run.gifts : run.earned) += gold - _gold;
    if (gold < _gold) run.spent += _gold - gold;
    _gold = gold;
    Upgrades now = Upgrades::Stored();
    // In 64 bits: a level at the top of an int (a damaged store) must not wrap. A jump of
    // more than a screen's worth of taps is no purchase of the bot's and counts once.
    auto note = [&run](const char* name, int before, int after, int step) {
        // A fallen level gives a negative count and adds no names. A rise smaller than `step` adds
        // none either, and is not carried over to the next look.
        long long levels = (static_cast<long long>(after) - before) / step;
        for (long long i = 0; i < std::min(levels, MaxNotedPerLook); ++i) run.bought.emplace_back(name);
    };
    note("role", _seen.role, now.role, 1);
    note("gold", _seen.gold, now.gold, MainPanel::GoldLevelStep);
    note("elite", _seen.elite, now.elite, 1);
    note("attack", _seen.attack, now.attack, 1);
    note("speed", _seen.speed, now.speed, 1);
    run.upgrades = _seen = now;
}

void RunLog::Rewarded(const std::string& reward) {
    if (_open) _runs.back().rewards.push_back(reward);
}

void RunLog::Close() {
    // Has to run while the record is still open, since Watch ignores a closed log.
    Watch();
    _open = false;
}

int RunLog::LossesInARow(int level) const {
    int losses = 0;
    // Walks back from the newest run and stops at the first other level, win or unfinished run.
    // Failed, failed, won, failed on one level gives 1; a run still going on gives 0.
    for (auto run = _runs.rbegin(); run != _runs.rend() && run->level == level && run->outcome == "failed";
         ++run)
        ++losses;
    return losses;
}

nlohmann::json RunLog::Json() const {
    nlohmann::json runs = nlohmann::json::array();
    for (const Record& run : _runs)
        if (!run.outcome.empty()) runs.push_back(run.Json());
    return runs;
}
