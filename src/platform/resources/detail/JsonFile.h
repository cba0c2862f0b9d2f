#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace detail {

// Reads and parses a JSON file; throws LoadError naming the file, and for a syntax
// error the line and column.
nlohmann::json ReadJsonFile(const std::string& file);

// Line and column (both from 1) of a 1-based byte offset, as nlohmann reports it.
struct TextPosition {
    size_t line;
    size_t column;
};
TextPosition PositionOf(std::string_view text, size_t byteOffset);

}  // namespace detail
