#include "platform/render/WorldText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RichText.h"

REGISTER_COMPONENT(WorldText);

const std::string& WorldText::PlainText() const {
    // Compared, not flagged on SetText: templates and the field visitor write _text directly.
    if (_plainOf != _text) {
        _plain = RichText::Strip(_text);
        _plainOf = _text;
    }
    return _plain;
}

void WorldText::Describe(FieldVisitor& v) {
    v("text", _text);
    v("color", color);
    v("fontSize", fontSize);
    v("outline", outline);
    v("outlineColor", outlineColor);
    v("outlineWidth", outlineWidth);
    v("alignment", alignment);
    v("faceCamera", faceCamera);
}

void WorldText::OnEnable() {
    RenderSystem::Current().AddText(*this);
}

void WorldText::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->RemoveText(*this);
}
