#include "platform/net/detail/HttpUrl.h"

#include <algorithm>
#include <cctype>

namespace detail {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsHostChar(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_';
}
bool IsPrintableAscii(unsigned char c) {
    // Leaves out the space (0x20), DEL (0x7f), the control characters and every byte from 0x80 up.
    return c > 0x20 && c < 0x7f;
}

std::optional<HttpUrl> Reject(std::string_view url, const std::string& why, std::string& error) {
    error = "bad URL \"" + std::string(url) + "\": " + why;
    return std::nullopt;
}

// "host", "host:port", "[v6]" or "[v6]:port"; returns the text after the host, or nothing.
std::optional<std::string_view> SplitHost(std::string_view authority, std::string& host) {
    // "[::1]:8080" gives the host "::1" and returns ":8080". An empty view means nothing follows
    // the host, while nullopt means the host is bad.
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        // A bracket closing at position 1 is "[]", an empty address.
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        host = std::string(authority.substr(1, close - 1));
        bool hexOrColon = std::all_of(host.begin(), host.end(), [](unsigned char c) {
            return std::isxdigit(c) || c == ':' || c == '.';
        });
        if (!hexOrColon) return std::nullopt;
        return authority.substr(close + 1);
    }
    size_t colon = authority.find(':');
    host = std::string(authority.substr(0, colon));
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar)) return std::nullopt;
    return colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
}

bool ParsePort(std::string_view text, int& port) {
    // Five digits at most keep std::stoi in range: the largest value it can meet is 99999, which
    // the range check then refuses.
    if (text.empty() || text.size() > 5) return false;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    port = std::stoi(std::string(text));
    return port >= 1 && port <= 65535;
}

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string& error) {
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return Reject(url, "it does not start with http://", error);
    std::string scheme = Lower(url.substr(0, schemeEnd));
    if (scheme == "https") {
        error = "https is not supported (only plain http:// URLs are fetched)";
        return std::nullopt;
    }
    if (scheme != "http") return Reject(url, "only http:// is supported", error);

    std::string_view rest = url.substr(schemeEnd + 3);
    if (!std::all_of(rest.begin(), rest.end(), IsPrintableAscii))
        return Reject(url, "spaces, control characters and non-ASCII bytes must be percent-encoded", error);
    // A query or fragment may follow the host directly, so any of the three characters ends the
    // authority; with none, it is the whole rest.
    size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    if (authority.find('@') != std::string_view::npos)
        return Reject(url, "user names are not supported", error);

    HttpUrl parsed;
    std::optional<std::string_view> afterHost = SplitHost(authority, parsed.host);
    if (!afterHost) return Reject(url, "the host name is missing or malformed", error);
    if (!afterHost->empty()) {
        // "host:" fails here on its empty port, and "[::1]80" on the missing colon.
        if (afterHost->front() != ':' || !ParsePort(afterHost->substr(1), parsed.port))
            return Reject(url, "the port must be a number from 1 to 65535", error);
    }

    std::string_view target =
        authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    target = target.substr(0, target.find('#'));
    bool needsSlash = target.empty() || target.front() == '?';
    parsed.target.reserve(target.size() + 1);
    if (needsSlash) parsed.target.push_back('/');
    parsed.target.append(target.data(), target.size());
    return parsed;
}

}  // namespace detail
