/*
 * Turns one line of an automation script into a command whose values are already converted.
 * ParseScriptLine cuts off the comment, splits the rest into words, finds the first word's rule in
 * a table and checks the word count; only then does the rule's parser run, so a parser may index
 * words up to its rule's minimum without checking. Parsers fill the command and word their errors
 * without the command's name, which is put in front in one place. Nothing is kept between lines.
 */
#include "platform/app/detail/ScriptParser.h"

#include <cfloat>
#include <climits>
#include <vector>

#include "platform/app/detail/KeyNames.h"
#include "platform/app/detail/Numbers.h"

namespace detail {

namespace {

// Counting '\r' as space lets a script with Windows line ends read like any other.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A script waits, drags and moves the clock by human amounts; far beyond them a run would
// never end (`wait 1e308`) or the game's time would lose its precision (`timescale 1e20`).
constexpr double MaxSeconds = 86400;           // a day
// 3650 days of 86400 seconds are 315360000, the limit ParseClock's message spells out; change both
// together.
constexpr double MaxClockStep = 3650 * 86400;  // ten years
constexpr double MaxTimeScale = 100;
constexpr double MaxDragPixels = 100000;

// A '#' that starts a word begins a comment, so "wait 1  # the intro" is a wait; a '#'
// inside a word ("click Level#2") is kept.
std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// The result is a view into `text`, so it lives only as long as the characters behind it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A trimmed script line cut into words, keeping where each starts so that a command can
// take the rest of the line (names, file names and texts may contain spaces).
class LineWords {
public:
    // For "click New Game" the words start at 0, 6 and 10, so RestFrom(1) gives "New Game". The
    // words are views into `line`, which must outlive this object.
    explicit LineWords(std::string_view line) : _line(line) {
        for (size_t i = 0; i < line.size();) {
            if (IsSpace(line[i])) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < line.size() && !IsSpace(line[end])) ++end;
            _starts.push_back(i);
            _words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    size_t Count() const { return _words.size(); }
    // Unchecked: the caller makes sure that i is below Count().
    std::string_view operator[](size_t i) const { return _words[i]; }
    // Spaces between the remaining words stay as written, and an index past the last word gives an
    // empty string.
    std::string RestFrom(size_t i) const { return i < Count() ? std::string(_line.substr(_starts[i])) : ""; }

private:
    std::string_view _line;
    std::vector<size_t> _starts;
    std::vector<std::string_view> _words;
};

// Writes `error` only on failure and passes `ok` through, so a parser can end with it.
bool Expect(bool ok, const std::string& expected, std::string_view got, std::string& error) {
    if (!ok) error = "expected " + expected + ", got " + Quote(got);
    return ok;
}

bool ReadNumber(std::string_view word, double low, double high, const std::string& expected, double& out,
                std::string& error) {
    std::optional<double> value = ParseDecimal(word);
    // `out` also takes a number that the range check then refuses. That does no harm, because
    // ParseScriptLine drops the half-filled command when its parser fails.
    if (value) out = *value;
    return Expect(value && *value >= low && *value <= high, expected, word, error);
}

bool ParseWait(const LineWords& words, ScriptCommand& command, std::string& error) {
    return ReadNumber(words[1], 0, MaxSeconds, "a number of seconds from 0 to 86400", command.numbers[0],
                      error);
}

bool ParseFrames(const LineWords& words, ScriptCommand& command, std::string& error) {
    // The only upper limit is what a long long holds, unlike the times, which are capped.
    std::optional<long long> value = ParseWhole(words[1]);
    if (value) command.whole = *value;
    return Expect(value && *value > 0, "a whole number above 0", words[1], error);
}

bool ParseClick(const LineWords& words, ScriptCommand& command, std::string&) {
    command.text = words.RestFrom(1);
    return true;
}

// "drag 100 -50 0.5" fills numbers with 100, -50 and 0.5. The chain stops at the first bad value,
// so the message is about that one.
bool ParseDrag(const LineWords& words, ScriptCommand& command, std::string& error) {
    return ReadNumber(words[1], -MaxDragPixels, MaxDragPixels, "a number for DX (-100000 to 100000)",
                      command.numbers[0], error) &&
           ReadNumber(words[2], -MaxDragPixels, MaxDragPixels, "a number for DY (-100000 to 100000)",
                      command.numbers[1], error) &&
           ReadNumber(words[3], 0, MaxSeconds, "a number of seconds from 0 to 86400", command.numbers[2],
                      error);
}

// The name is kept as typed, whatever its case, because IsKeyName ignores case.
bool ParseKey(const LineWords& words, ScriptCommand& command, std::string& error) {
    command.text = words[1];
    return Expect(IsKeyName(words[1]), "a key name (" + KeyNameList() + ")", words[1], error);
}

bool ParseStoreValue(const LineWords& words, ScriptCommand& command, std::string& error) {
    if (command.op == ScriptOp::StoreString) {
        // Everything after the key is the value, spaces included; "store string name" with nothing
        // behind it stores an empty string.
        command.value = words.RestFrom(3);
        return true;
    }
    // The table sets no upper word limit for store, so the numeric kinds check here: "store int
    // coins 5 6" fails and quotes "5 6".
    if (!Expect(words.Count() == 4, "one value after the key", words.RestFrom(3), error)) return false;
    if (command.op == ScriptOp::StoreFloat)
        return ReadNumber(words[3], -FLT_MAX, FLT_MAX, "a number a float holds", command.numbers[0], error);
    std::optional<long long> value = ParseWhole(words[3]);
    if (value) command.whole = *value;
    // `whole` is a long long, so the int range has to be enforced before the value is passed on.
    return Expect(value && *value >= INT_MIN && *value <= INT_MAX,
                  "a whole number from -2147483648 to 2147483647", words[3], error);
}

// The table's op is only a starting value; the kind word replaces it, and that must happen before
// ParseStoreValue, which chooses its conversion by op.
bool ParseStore(const LineWords& words, ScriptCommand& command, std::string& error) {
    std::string_view kind = words[1];
    if (kind == "int")
        command.op = ScriptOp::StoreInt;
    else if (kind == "float")
        command.op = ScriptOp::StoreFloat;
    else if (kind == "string")
        command.op = ScriptOp::StoreString;
    else
        return Expect(false, "int, float or string", kind, error);
    // The rule lets two words through so that "store int" gets this more exact message instead of
    // the general usage.
    if (words.Count() < 3) {
        error = "expected a key after " + std::string(kind);
        return false;
    }
    command.text = words[2];
    return ParseStoreValue(words, command, error);
}

bool ParseRestAsText(const LineWords& words, ScriptCommand& command, std::string&) {
    command.text = words.RestFrom(1);
    return true;
}

bool ParseNetwork(const LineWords& words, ScriptCommand& command, std::string& error) {
    command.on = words[1] == "on";
    return Expect(words[1] == "on" || words[1] == "off", "on or off", words[1], error);
}

bool ParseClock(const LineWords& words, ScriptCommand& command, std::string& error) {
    std::string_view word = words[1];
    bool plus = !word.empty() && word.front() == '+';
    // Without the plus there is no value at all, so "3600" is refused as surely as "+abc".
    std::optional<double> value = plus ? ParseDecimal(word.substr(1)) : std::nullopt;
    if (value) command.numbers[0] = *value;
    return Expect(value && *value >= 0 && *value <= MaxClockStep,
                  "+SECONDS up to +315360000, like +3600 (the clock only moves forward)", word, error);
}

// Zero is allowed and so is 100; a negative scale is refused.
bool ParseTimeScale(const LineWords& words, ScriptCommand& command, std::string& error) {
    return ReadNumber(words[1], 0, MaxTimeScale, "a time scale from 0 to 100", command.numbers[0], error);
}

bool ParseQuit(const LineWords&, ScriptCommand&, std::string&) {
    return true;
}

using Parser = bool (*)(const LineWords&, ScriptCommand&, std::string&);

// A row ties a command's name to its word limits, both inclusive, and to the parser that runs once
// they are met. `usage` is quoted when they are not.
struct CommandRule {
    std::string_view name;
    std::string_view usage;
    size_t minWords, maxWords;  // the command's own word included
    ScriptOp op;
    Parser parse;
};

// Stands for no upper limit, for commands whose last part may contain spaces.
constexpr size_t Rest = SIZE_MAX;

// A parser that reads words[n] directly needs a minimum of at least n + 1 here, or must count for
// itself as ParseStore does. The row order is the order shown in the unknown-command message.
constexpr CommandRule Commands[] = {
    {"wait", "wait SECONDS", 2, 2, ScriptOp::Wait, ParseWait},
    {"frames", "frames N", 2, 2, ScriptOp::Frames, ParseFrames},
    {"click", "click NAME", 2, Rest, ScriptOp::Click, ParseClick},
    {"drag", "drag DX DY SECONDS", 4, 4, ScriptOp::Drag, ParseDrag},
    {"key", "key NAME", 2, 2, ScriptOp::Key, ParseKey},
    {"store", "store int|float|string KEY VALUE", 2, Rest, ScriptOp::StoreInt, ParseStore},
    {"screenshot", "screenshot FILE", 2, Rest, ScriptOp::Screenshot, ParseRestAsText},
    {"dump", "dump FILE", 2, Rest, ScriptOp::Dump, ParseRestAsText},
    {"log", "log TEXT", 2, Rest, ScriptOp::Log, ParseRestAsText},
    {"network", "network on|off", 2, 2, ScriptOp::Network, ParseNetwork},
    {"clock", "clock +SECONDS", 2, 2, ScriptOp::Clock, ParseClock},
    {"timescale", "timescale X", 2, 2, ScriptOp::TimeScale, ParseTimeScale},
    {"quit", "quit", 1, 1, ScriptOp::Quit, ParseQuit},
};

// Names match exactly, so "Wait" is unknown. The pointer refers to the constant table and stays
// valid.
const CommandRule* FindCommand(std::string_view name) {
    for (const CommandRule& rule : Commands)
        if (rule.name == name) return &rule;
    return nullptr;
}

std::string CommandNames() {
    std::string names;
    for (const CommandRule& rule : Commands) names += (names.empty() ? "" : ", ") + std::string(rule.name);
    return names;
}

}  // namespace

bool ParseScriptLine(std::string_view line, std::optional<ScriptCommand>& command, std::string& error) {
    // Clearing first keeps a command from an earlier line from showing through when this one is
    // blank or wrong.
    command.reset();
    // The comment goes before the trim, since cutting it can leave spaces behind: "wait 1  #
    // intro" becomes "wait 1  " and then "wait 1".
    line = Trim(WithoutComment(line));
    if (line.empty() || line.front() == '#') return true;
    LineWords words(line);
    // words[0] exists because the line is trimmed and not empty by now.
    const CommandRule* rule = FindCommand(words[0]);
    if (!rule) {
        error = "unknown command " + Quote(words[0]) + " (the commands are " + CommandNames() + ")";
        return false;
    }
    // Both "wait" and "wait 1 2" stop here, with one and three words against a limit of exactly
    // two.
    if (words.Count() < rule->minWords || words.Count() > rule->maxWords) {
        error = std::string(rule->name) + ": expected \"" + std::string(rule->usage) + "\"";
        return false;
    }
    // Filled on the side and moved out only on success, so the caller sees a complete command or
    // none. Its `line` stays 0, as the number isn't known here.
    ScriptCommand parsed;
    parsed.op = rule->op;
    parsed.source = line;
    if (!rule->parse(words, parsed, error)) {
        error = std::string(rule->name) + ": " + error;
        return false;
    }
    command = std::move(parsed);
    return true;
}

}  // namespace detail
