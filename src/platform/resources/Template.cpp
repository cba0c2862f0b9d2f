/*
 * Node 0 is the root; the static string keeps the returned reference valid.
 */
#include "platform/resources/Template.h"

const std::string& Template::RootName() const {
    static const std::string none;
    return _recipe.nodes.empty() ? none : _recipe.nodes.front().name;
}
