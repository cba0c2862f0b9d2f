#pragma once
#include <string>

#include "platform/resources/TemplateRef.h"

namespace detail {

// Lets the instantiator set a field to a template it already holds, without a look-up.
class TemplateRefAccess {
public:
    static void Set(TemplateRef& ref, const std::string& path, const Template* templ) {
        ref._path = path;
        ref._template = templ;
    }
};

}  // namespace detail
