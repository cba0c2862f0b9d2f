#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace detail {

// Code points of UTF-8 text; a malformed byte reads as U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace detail
