#include "platform/render/WorldText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RichText.h"

REGISTER_COMPONENT(WorldText);

const std::string& WorldText::PlainText() const {
    // Compared, not flagged on SetText: templates and the field visitor write _text directly.
    if (_plainOf != _text) {
        // Without a tag the text is its own plain text: a board counting down its hits
        // then copies into the buffers it has instead of parsing into new ones.
        if (_text.find('<') == std::string::npos)
            _plain.assign(_text);
        else
            _plain = RichText::Strip(_text);
        _plainOf.assign(_text);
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
    // Uses Find() so that disabling a label never makes a render system just to leave it.
    if (RenderSystem* system = RenderSystem::Find()) system->RemoveText(*this);
}
