#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/math/Math.h"

// The figures of each run the autoplay bot plays, for the state dump's "autoplay" section
// and the balance tool: the level and outcome, how long the run took, the crowd at its
// start, at its peak and at its end, the gold before the run and after it, before any
// purchase, split into the level's own pay (what the run and its end screens paid: money
// gates, gold on the track, the end gold and the win screen's payout) and the gifts of the
// reward panels (sign-in, card flop, chests), what was spent and bought until the next
// run, and the video rewards taken. A record stays open from its run's start to the next
// run's start, so the purchases made on the end screen and the home screen in between are
// its own.
class RunLog {
public:
    struct Upgrades {
        int role = 0, gold = 0, elite = 0, attack = 0, speed = 0;

        static Upgrades Stored();
        nlohmann::json Json() const;
    };

    struct Record {
        int level = 0;
        std::string outcome;  // "won" or "failed"; empty while the run goes on
        double startTime = 0, seconds = 0;
        int crowdStart = 0, crowdPeak = 0, crowd = 0;  // crowd: at the end
        Vector3 leader{0, 0, 0};
        float yaw = 0;
        int goldBefore = 0, earned = 0, gifts = 0, spent = 0;  // earned: the level's pay
        Upgrades upgradesBefore, upgrades;  // upgrades: as they stand now, after the purchases
        std::vector<std::string> bought, rewards;

        int GoldAfter() const { return goldBefore + earned + gifts; }
        nlohmann::json Json() const;
        // One line for the log: "level 3 won in 41.2 s, crowd 6/48/43, gold 60 -> 112, ..."
        std::string Line() const;
    };

    // A run of `level` starts now with `crowd` stickmen; the last record is closed.
    void Started(int level, double time, int crowd);
    // While the run goes on.
    void Running(int crowd);
    void Ended(bool won, double time, int crowd, Vector3 leader, float yaw);
    // Every decision of the bot from the run's start to the next: gold moved and upgrades
    // bought since the last look. Gold gained counts as the level's pay unless `gift` (a
    // reward panel was just tapped).
    void Watch(bool gift = false);
    void Rewarded(const std::string& reward);
    // Closes the last record (the bot stops playing).
    void Close();

    const std::vector<Record>& Runs() const { return _runs; }
    bool HasOpenRecord() const { return _open; }
    // How many runs in a row, up to the last, `level` was lost.
    int LossesInARow(int level) const;
    nlohmann::json Json() const;

private:
    std::vector<Record> _runs;
    bool _open = false;
    int _gold = 0;
    Upgrades _seen;
};
