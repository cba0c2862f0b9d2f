/*
 * Keeps one map from path prefix to source and picks the source of a path from it. The map shares
 * ownership of its sources, while For and All hand out raw pointers that do not keep a source
 * alive after its entry is replaced or removed.
 */
#include "platform/resources/TemplateSources.h"

#include <map>

namespace {

// Built on first use: sources register from static initialisers of other files.
std::map<std::string, std::shared_ptr<const TemplateSource>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const TemplateSource>, std::less<>> sources;
    return sources;
}

}  // namespace

bool TemplateSources::Add(std::string prefix, std::shared_ptr<const TemplateSource> source) {
    if (prefix.empty() || !source) return false;
    Registry()[std::move(prefix)] = std::move(source);
    return true;
}

void TemplateSources::Remove(std::string_view prefix) {
    auto found = Registry().find(prefix);
    if (found != Registry().end()) Registry().erase(found);
}

// With "Game/" and "Game/Level/" registered, "Game/Level/2" matches both, and length 11 beats 5.
const TemplateSource* TemplateSources::For(std::string_view path) {
    const TemplateSource* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, source] : Registry())
        if (path.starts_with(prefix) && prefix.size() > bestLength) {
            best = source.get();
            bestLength = prefix.size();
        }
    return best;
}

std::vector<const TemplateSource*> TemplateSources::All() {
    std::vector<const TemplateSource*> all;
    for (const auto& [prefix, source] : Registry()) all.push_back(source.get());
    return all;
}
