#pragma once
#include <string>
#include <string_view>

// `text` as one segment of a URL path. RFC 3986's unreserved characters (letters, digits,
// "-", ".", "_", "~") stay as they are, so ordinary names go byte for byte; every other
// byte becomes %XX (upper-case hex), "/" "?" "#" "%" and spaces included. The segments "."
// and ".." are encoded whole, or a server would take them for a step along the path.
std::string UrlPathSegment(std::string_view text);
