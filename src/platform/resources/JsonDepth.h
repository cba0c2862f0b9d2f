#pragma once
#include <string>
#include <string_view>

// How deep a JSON text nests its lists and objects, found by one pass over the text before
// it is parsed: the parser itself copes, but what walks a value afterwards (our template
// reader, messages that print a value, copies) recurses, and a file nested a hundred
// thousand deep would overflow the stack. Real templates nest 16 deep.
class JsonDepth {
public:
    static constexpr int Max = 64;
    // The 1-based line where the text first nests deeper than `most`, or 0 when it never does.
    static int FirstLineDeeperThan(std::string_view text, int most = Max);
    // "<file>:<line>: lists and objects nest deeper than 64 here" when the text nests too
    // deep, else "".
    static std::string Problem(std::string_view text, const std::string& file);
};
