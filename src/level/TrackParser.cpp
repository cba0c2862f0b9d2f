/*
 * Turns the text of a track into a TrackLevel in one pass, line by line. The first word picks the
 * reader: a segment opens a stretch of road, an item joins the last segment opened, and other
 * words become level values, accepted only before the first segment. A LineReader lives for one
 * line but writes into the level shared by the whole parse, so running totals carry over. A
 * problem throws at once and the half-built level is dropped.
 */
#include "level/TrackParser.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "level/TrackLimits.h"
#include "level/TrackWords.h"
#include "platform/resources/TemplateSource.h"

namespace {

// Matched exactly and stored as written, so a reader of TrackSegment::turn meets all six
// spellings.
constexpr std::string_view Turns[] = {"left", "right", "上", "下", "左", "右"};

// Cuts at the first '#', even inside a word: `road#2` gives `road`. A carriage return counts as
// whitespace, so Windows line ends do not stick to the last word. A blank or comment-only line
// gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

class LineReader {
public:
    LineReader(TrackLevel& level, int line) : _level(level), _line(line) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        TrackWords::Fail(_level.file, _line, problem);
    }

    float Number(const std::vector<std::string>& words, size_t at, const std::string& what) const {
        if (at >= words.size()) Fail(what + " is missing");
        float value = 0;
        if (!TrackWords::ParseFloat(words[at], value))
            Fail("'" + words[at] + "' is not a number (" + what + ")");
        return value;
    }

    void Segment(const std::vector<std::string>& words) {
        TrackSegment segment;
        segment.line = _line;
        segment.length = Number(words, 1, "the segment's length");
        if (segment.length <= 0) Fail("a segment's length must be above 0, not " + words[1]);
        if (segment.length > TrackLimits::MaxSegmentLength)
            Fail("a segment's length is at most " + TrackWords::Shown(TrackLimits::MaxSegmentLength) +
                 ", not " + words[1]);
        // Added before the test, so the message names the line that crosses the limit: two
        // segments of 10000 pass, a third of 1 fails.
        _level.length += segment.length;
        if (_level.length > TrackLimits::MaxTrackLength)
            Fail("the track's segments come to more than " + TrackWords::Shown(TrackLimits::MaxTrackLength) +
                 " here");
        size_t next = 2;
        if (next < words.size() && words[next] == "turn") {
            if (next + 1 >= words.size()) Fail("'turn' needs a direction: left, right, 上, 下, 左 or 右");
            segment.turn = words[next + 1];
            bool known = false;
            for (std::string_view turn : Turns) known = known || turn == segment.turn;
            if (!known) Fail("unknown turn '" + segment.turn + "' (left, right, 上, 下, 左 or 右)");
            next += 2;
        }
        if (next < words.size()) Fail("unexpected '" + words[next] + "' after the segment");
        // Only the last segment may lack a turn: this test keeps one out of the middle, and the
        // end of Parse refuses a last segment that has one.
        if (!_level.segments.empty() && _level.segments.back().turn.empty())
            Fail("the segment above ends the track (it has no turn), so no segment can follow it");
        _level.segments.push_back(std::move(segment));
    }

    void Item(const std::vector<std::string>& words) {
        if (_level.segments.empty()) Fail("an item needs a segment above it");
        if (++_level.items > TrackLimits::MaxItems)
            Fail("a track has at most " + std::to_string(TrackLimits::MaxItems) + " items; this is one more");
        TrackItem item;
        item.line = _line;
        item.at = Number(words, 1, "the distance after 'at'");
        size_t next = 2;
        // Options come in any order, two words each; the first word that is no option is the kind,
        // and all after it are args. For `at 40 lane -1 up 2 crate big`, next goes 2, 4, 6: the
        // kind is `crate` and args hold `big`.
        for (bool more = true; more && next < words.size();) {
            const std::string& word = words[next];
            float* target = word == "lane"  ? &item.lane
                            : word == "up"  ? &item.up
                            : word == "yaw" ? &item.yaw
                                            : nullptr;
            if (!target) {
                more = false;
                continue;
            }
            *target = Number(words, next + 1, "the value after '" + word + "'");
            // The lane is held to the road by the compiler, which knows its width.
            float most = word == "up" ? TrackLimits::MaxUp : TrackLimits::MaxYaw;
            if (word != "lane" && std::abs(*target) > most)
                Fail(word + " " + words[next + 1] + " is out of range (-" + TrackWords::Shown(most) + " to " +
                     TrackWords::Shown(most) + ")");
            next += 2;
        }
        if (next >= words.size()) Fail("the item has no kind (at D [lane X] [up Y] [yaw DEG] KIND ARGS)");
        item.kind = words[next];
        item.args.assign(words.begin() + static_cast<long>(next) + 1, words.end());
        _level.segments.back().items.push_back(std::move(item));
    }

    // Stores the words unchecked, so a misspelt `segment` above the first real one is kept as a
    // value; below it the line fails.
    void Value(std::vector<std::string> words) {
        if (!_level.segments.empty())
            Fail("level values come before the first segment ('" + words[0] + "' is not 'segment' or 'at')");
        TrackValue value{words[0], {words.begin() + 1, words.end()}, _line};
        _level.values.push_back(std::move(value));
    }

private:
    TrackLevel& _level;
    int _line;
};

}  // namespace

TrackLevel TrackParser::Parse(std::string_view text, const std::string& file) {
    TrackLevel level;
    level.file = file;
    if (text.size() > TrackLimits::MaxFileBytes)
        TrackWords::Fail(file, 1,
                         "the file is " + std::to_string(text.size()) + " bytes; a track has at most " +
                             std::to_string(TrackLimits::MaxFileBytes));
    int line = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        std::vector<std::string> words = Words(text.substr(start, end - start));
        start = end + 1;
        if (words.empty()) continue;
        LineReader reader(level, line);
        if (words[0] == "segment")
            reader.Segment(words);
        else if (words[0] == "at")
            reader.Item(words);
        else
            reader.Value(std::move(words));
        // Blank and comment lines never get here, so this is the last line with words.
        level.lastLine = line;
    }
    if (level.segments.empty()) TrackWords::Fail(file, std::max(line, 1), "the track has no segment");
    if (!level.segments.back().turn.empty())
        TrackWords::Fail(
            file, level.segments.back().line,
            "the last segment turns, but nothing follows it: end the track with a segment without a turn");
    return level;
}
