/*
 * Scans raw text for brackets outside strings, counting depth and lines without building any
 * values, so its own stack use stays constant however deep the text nests.
 */
#include "platform/resources/JsonDepth.h"

int JsonDepth::FirstLineDeeperThan(std::string_view text, int most) {
    int depth = 0;
    int line = 1;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string (an escaped newline is invalid JSON)
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth rises before the test, so exactly `most` levels pass: with 2, "[[" is fine and
            // "[[[" stops at its third bracket.
            if (++depth > most) return line;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

std::string JsonDepth::Problem(std::string_view text, const std::string& file) {
    int line = FirstLineDeeperThan(text);
    if (line == 0) return "";
    return file + ":" + std::to_string(line) + ": lists and objects nest deeper than " + std::to_string(Max) +
           " here";
}
