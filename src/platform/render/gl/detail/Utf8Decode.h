#pragma once
#include <string>
#include <string_view>

namespace detail {

// UTF-8 to code points; a malformed or cut-off sequence becomes U+FFFD and reading goes on.
std::u32string CodePointsOf(std::string_view text);

}  // namespace detail
