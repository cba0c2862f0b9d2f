/*
 * Turns a file on disk into a JSON value, and turns read, depth and syntax problems into
 * LoadError. The whole text stays in memory, so the parser's byte offset can be counted back into
 * a line and column.
 */
#include "platform/resources/detail/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/resources/JsonDepth.h"
#include "platform/resources/detail/LoadError.h"

namespace detail {

namespace {

// nlohmann's message starts with its own tag and a position we give in our own form.
std::string Reason(const nlohmann::json::parse_error& error) {
    std::string what = error.what();
    size_t at = what.find("parse error");
    // Searching from the phrase onwards skips an earlier ": "; if either search fails, the whole
    // message is kept.
    size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

TextPosition PositionOf(std::string_view text, size_t byteOffset) {
    size_t before = std::min(byteOffset > 0 ? byteOffset - 1 : 0, text.size());
    TextPosition position{1, before + 1};
    size_t lineStart = 0;
    for (size_t i = 0; i < before; ++i)
        if (text[i] == '\n') {
            ++position.line;
            lineStart = i + 1;
        }
    position.column = before - lineStart + 1;
    return position;
}

nlohmann::json ReadJsonFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(file + ": cannot be read");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (std::string deep = JsonDepth::Problem(text, file); !deep.empty()) throw LoadError(deep);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        TextPosition at = PositionOf(text, error.byte);
        throw LoadError(file + ": line " + std::to_string(at.line) + ", column " + std::to_string(at.column) +
                        ": invalid JSON: " + Reason(error));
    }
}

}  // namespace detail
