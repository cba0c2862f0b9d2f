#pragma once
#include <string>
#include <string_view>

namespace detail {

// Why `path` cannot name a resource (it must stay inside the assets root), or empty
// when it can. Resource paths use '/' and carry no ".json".
std::string CheckResourcePath(std::string_view path);

// <root>/<path>.json
std::string ResourceFile(const std::string& root, std::string_view path);

// The last segment: the default name of a template's root object.
std::string_view LastSegment(std::string_view path);

}  // namespace detail
