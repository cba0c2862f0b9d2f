/*
 * Checks resource paths and turns them into file names. CheckResourcePath returns an empty string
 * for a path it accepts and otherwise the message to show. ResourceFile checks nothing itself, so
 * a path should pass the check first.
 */
#include "platform/resources/detail/ResourcePath.h"

namespace detail {

namespace {

std::string Quoted(std::string_view path) {
    return "bad resource path \"" + std::string(path) + "\": ";
}

}  // namespace

std::string CheckResourcePath(std::string_view path) {
    if (path.empty()) return "an empty resource path names nothing";
    if (path.find('\\') != std::string_view::npos) return Quoted(path) + "use '/' between folders, not '\\'";
    // The second test catches drive letters, as in "C:/ui".
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':'))
        return Quoted(path) + "resource paths are relative to the assets root, not absolute";
    if (path.back() == '/') return Quoted(path) + "it ends with '/'";
    if (path.ends_with(".json")) return Quoted(path) + "leave out the \".json\"";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return Quoted(path) + "it has an empty folder name (\"//\")";
        if (segment == "..") return Quoted(path) + "\"..\" would leave the assets root";
        if (segment == ".") return Quoted(path) + "\".\" is not allowed in a resource path";
        // "ui/Coin" gives the segments "ui" and "Coin"; `start` then becomes 8, past the size of
        // 7, and the loop ends.
        start = end + 1;
    }
    return {};
}

std::string ResourceFile(const std::string& root, std::string_view path) {
    std::string file = root;
    // An empty root gets no slash, so the result stays relative: "ui/Coin.json", not
    // "/ui/Coin.json".
    if (!file.empty() && file.back() != '/') file += '/';
    file += path;
    file += ".json";
    return file;
}

std::string_view LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace detail
