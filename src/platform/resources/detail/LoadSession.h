#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Template.h"
#include "platform/resources/TemplateSource.h"

class ResourceCache;

namespace detail {

// One outermost load: every template it needs is parsed into the session first and
// handed to the cache only when all of them are valid, so a failure leaves the cache
// as it was. Nested instances must be parsed before the template that copies them
// (a template may not include itself); template-valued fields only need the target
// to exist, so they are parsed afterwards and may point back at a template in progress.
class LoadSession {
public:
    // Real templates nest instances a few deep.
    static constexpr size_t MaxInstanceDepth = 32;

    explicit LoadSession(ResourceCache& cache) : _cache(cache) {}

    // A template ready to be copied from, parsed now if need be. `located` says where
    // the request comes from ("file: children[1].template"), empty at the top.
    const Template& Include(std::string_view path, const std::string& located);
    // A template a field points at; it may still be loading and is checked by Finish.
    const Template* Reference(std::string_view path, const std::string& located);
    // Parses everything referenced so far. Throws LoadError on the first problem.
    void Finish();
    // Hands every template of the session to the cache.
    void Commit();

    ResourceCache& Cache() { return _cache; }

private:
    enum class State { Queued, Parsing, Parsed };
    struct Entry {
        std::unique_ptr<Template> templ;
        State state = State::Queued;
        std::string referrer;
        const TemplateSource* source = nullptr;  // makes it when no file exists
    };

    Entry& Start(std::string_view path, const std::string& located);
    void Parse(const std::string& path, Entry& entry, const std::string& located);
    void ParseGenerated(const std::string& path, Entry& entry);
    std::string Cycle(const std::string& path) const;

    ResourceCache& _cache;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::string> _includeChain;
    std::vector<std::string> _queue;
};

}  // namespace detail
