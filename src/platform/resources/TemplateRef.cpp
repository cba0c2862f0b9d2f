/*
 * Path and template change together here, so a field never pairs one with the other's old value.
 */
#include "platform/resources/TemplateRef.h"

#include "platform/resources/Resources.h"

bool TemplateRef::Assign(const std::string& path, std::string& error) {
    if (path.empty()) {
        Reset();
        return true;
    }
    const Template* loaded = Resources::Load(path);
    if (!loaded) {
        // A failed load leaves the old path and template in place.
        error = Resources::LastError();
        return false;
    }
    _path = path;
    _template = loaded;
    return true;
}

void TemplateRef::Reset() {
    _path.clear();
    _template = nullptr;
}
