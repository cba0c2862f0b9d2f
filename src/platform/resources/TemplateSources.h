#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/TemplateSource.h"

// The template sources by path prefix. Sources are code, like component classes, so the
// list is process-wide; what they make is cached per engine like any template. A source
// registers itself from its source file:
//   REGISTER_TEMPLATE_SOURCE("Velkarn/Level/", TrackSource);
class TemplateSources {
public:
    // Adds `source` for paths starting with `prefix`, replacing one added with the same prefix.
    static bool Add(std::string prefix, std::shared_ptr<const TemplateSource> source);
    static void Remove(std::string_view prefix);
    // The source with the longest prefix of `path`, or nullptr.
    static const TemplateSource* For(std::string_view path);
    // Every source, for listing what they make.
    static std::vector<const TemplateSource*> All();
};

#define REGISTER_TEMPLATE_SOURCE(prefix, Type)                   \
    [[maybe_unused]] static const bool Type##_sourceRegistered = \
        TemplateSources::Add(prefix, std::make_shared<const Type>())
