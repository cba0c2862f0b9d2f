#include "platform/net/UrlPathSegment.h"

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += '%';
    out += Hex[c >> 4];
    out += Hex[c & 0xF];
}

}  // namespace

std::string UrlPathSegment(std::string_view text) {
    bool dots = text == "." || text == "..";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c) && !dots)
            out += ch;
        else
            AppendEscaped(out, c);
    }
    return out;
}
