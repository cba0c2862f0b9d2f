#include "platform/resources/detail/LoadSession.h"

#include <filesystem>

#include "platform/resources/ResourceCache.h"
#include "platform/resources/TemplateSources.h"
#include "platform/resources/detail/JsonFile.h"
#include "platform/resources/detail/LoadError.h"
#include "platform/resources/detail/ResourcePath.h"
#include "platform/resources/detail/TemplateParser.h"

namespace detail {

namespace {

std::string Within(const std::string& located, const std::string& message) {
    return located.empty() ? message : located + ": " + message;
}

}  // namespace

// A file wins over a source: TemplateSources is asked only when no regular file is there. The
// error_code keeps the file test from throwing, so a failed test counts as no file.
LoadSession::Entry& LoadSession::Start(std::string_view path, const std::string& located) {
    if (std::string bad = CheckResourcePath(path); !bad.empty()) throw LoadError(Within(located, bad));
    std::string file = ResourceFile(_cache.Root(), path);
    std::error_code ignored;
    const TemplateSource* source = nullptr;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        source = TemplateSources::For(path);
        if (source && !source->Has(path, _cache.Root())) source = nullptr;
        if (!source)
            throw LoadError(
                Within(located, "no resource \"" + std::string(path) + "\" (looked for " + file + ")"));
    }
    // The Template is allocated before it is parsed so that Reference can give out its address. A
    // std::map never moves its entries, so an Entry& held by a running Parse survives the Starts
    // nested in it.
    Entry& entry = _entries[std::string(path)];
    entry.templ = std::make_unique<Template>(std::string(path));
    entry.referrer = located;
    entry.source = source;
    return entry;
}

const Template& LoadSession::Include(std::string_view path, const std::string& located) {
    if (const Template* loaded = _cache.Find(path)) return *loaded;
    auto found = _entries.find(path);
    Entry& entry = found != _entries.end() ? found->second : Start(path, located);
    if (entry.state == State::Parsing)
        throw LoadError(Within(located, "a template includes itself: " + Cycle(std::string(path))));
    // An entry queued earlier by Reference is parsed now, and Finish then skips it.
    if (entry.state == State::Queued) Parse(std::string(path), entry, located);
    return *entry.templ;
}

const Template* LoadSession::Reference(std::string_view path, const std::string& located) {
    if (const Template* loaded = _cache.Find(path)) return loaded;
    // Any state will do here, even Parsing, so two templates may point at each other through
    // fields.
    if (auto found = _entries.find(path); found != _entries.end()) return found->second.templ.get();
    Entry& entry = Start(path, located);
    _queue.emplace_back(path);
    return entry.templ.get();
}

void LoadSession::Finish() {
    // Parsing may queue more, so no iterator survives a step.
    for (size_t i = 0; i < _queue.size(); ++i) {
        // A copy, because Parse may grow _queue and move its strings.
        std::string path = _queue[i];
        Entry& entry = _entries.at(path);
        if (entry.state == State::Queued) Parse(path, entry, entry.referrer);
    }
    _queue.clear();
}

void LoadSession::Commit() {
    for (auto& [path, entry] : _entries) _cache.Adopt(std::move(entry.templ));
    _entries.clear();
}

void LoadSession::Parse(const std::string& path, Entry& entry, const std::string& located) {
    // Each nested instance is parsed inside the one that copies it, so a long chain would
    // run the stack out.
    if (_includeChain.size() >= MaxInstanceDepth)
        throw LoadError(Within(located, "template instances nest more than " +
                                            std::to_string(MaxInstanceDepth) + " deep (" +
                                            _includeChain.front() + " -> ... -> " + path + ")"));
    entry.state = State::Parsing;
    _includeChain.push_back(path);
    try {
        if (entry.source) {
            ParseGenerated(path, entry);
        } else {
            std::string file = ResourceFile(_cache.Root(), path);
            nlohmann::json json = ReadJsonFile(file);
            TemplateParser parser(*this, file, path);
            entry.templ->_recipe = parser.ParseTemplate(json);
        }
    } catch (const LoadError& error) {
        _includeChain.pop_back();
        // Each level puts its own location in front as the error travels up, so the message reads
        // from the outermost request down to the actual problem.
        throw LoadError(Within(located, error.what()));
    }
    _includeChain.pop_back();
    entry.state = State::Parsed;
}

void LoadSession::ParseGenerated(const std::string& path, Entry& entry) {
    GeneratedTemplate generated;
    try {
        generated = entry.source->Make(path, _cache.Root());
    } catch (const TemplateSourceError& error) {
        throw LoadError(error.what());
    }
    // The parser gets a pointer to the lines, so `generated` has to outlive it.
    TemplateParser parser(*this, generated.file, path, &generated.lines);
    entry.templ->_recipe = parser.ParseTemplate(generated.json);
}

// Starts at the first mention of `path`: with the chain A, B, C and the path B the result is "B ->
// C -> B".
std::string LoadSession::Cycle(const std::string& path) const {
    std::string chain;
    bool inCycle = false;
    for (const std::string& at : _includeChain) {
        inCycle = inCycle || at == path;
        if (inCycle) chain += at + " -> ";
    }
    return chain + path;
}

}  // namespace detail
