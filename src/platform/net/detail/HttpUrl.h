#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace detail {

// The parts of an http:// URL that a GET needs.
struct HttpUrl {
    std::string host;  // a name, a dotted address or an IPv6 address without brackets
    int port = 80;
    std::string target;  // "/path?query", never empty; the fragment is dropped
};

// Accepts http://host[:port][/path][?query][#fragment] only; otherwise says why in `error`
// in words a log reader understands.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string& error);

}  // namespace detail
