/*
 * Shrinks a gate's number until it fits across its board. Take comes first and stores the label's
 * font size and the room on the board; Apply then sizes the current text from that stored size, so
 * repeated calls don't shrink it further and a shorter text grows back.
 */
#include "crowd/GateLabelFit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/TextMetrics.h"

namespace {

// Gate labels are numbers; any other character is measured as a wide one.
constexpr char32_t WideStandIn = U'\u4e00';

}  // namespace

void GateLabelFit::Take(const WorldText& label, const Transform* board) {
    _baseSize = label.fontSize;
    // Zero stands for an unknown width, and Apply then leaves the label alone.
    _room = 0;
    const Renderer* look = board ? board->GetGameObject().GetComponent<Renderer>() : nullptr;
    if (!look || !look->DrawnMesh()) return;
    float boardWidth = look->DrawnMesh()->Bounds().Size().x * board->LossyScale().x;
    float labelScale = label.GetTransform().LossyScale().x;
    // Dividing by the label's scale puts the room in the units TextWidth measures in.
    if (labelScale > 0) _room = boardWidth * Margin / labelScale;
}

void GateLabelFit::Apply(WorldText& label) const {
    if (_room <= 0 || _baseSize <= 0) return;
    float width = TextWidth(label.GetText(), _baseSize);  // gate numbers carry no markup
    // Width grows with font size: text 5 wide in a room of 4 goes from size 10 to 8.
    label.fontSize = width > _room ? _baseSize * _room / width : _baseSize;
}

float GateLabelFit::TextWidth(std::string_view text, float fontSize) {
    const TextMetrics& metrics = TextMetrics::Current();
    float toWorld = fontSize / 10 / metrics.LineHeight(fontSize);
    float widest = 0, line = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        if (byte >= 0x80 && (byte & 0xC0) == 0x80) continue;  // inside a multi-byte character
        line += metrics.Advance(byte < 0x80 ? char32_t(byte) : WideStandIn, fontSize) * toWorld;
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, line);
}
