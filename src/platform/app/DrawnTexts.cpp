/*
 * After each frame, copies the texts in the canvas and camera draw lists into two sets, which the
 * state dump reads through a section that Start registers.
 */
#include "platform/app/DrawnTexts.h"

#include "platform/app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RichText.h"
#include "platform/ui/CanvasSystem.h"

void DrawnTexts::Start(Engine& engine) {
    engine.GetSystem<DrawnTexts>();
    engine.GetSystem<RenderSystem>().SetDrawing(true);
    // The system is looked up when the dump is made, and the section is null if it is not there.
    // The engine is captured by reference, so it must be alive whenever the section is called.
    StateDump::AddSection("texts", [&engine] {
        const DrawnTexts* texts = engine.FindSystem<DrawnTexts>();
        return texts ? texts->Section() : nlohmann::json();
    });
}

void DrawnTexts::EndOfFrame() {
    Engine& engine = Engine::Current();
    if (const CanvasSystem* canvases = engine.FindSystem<CanvasSystem>())
        for (const UiDrawItem& item : canvases->DrawList().items)
            for (const UiTextLine& line : item.lines) Keep(_ui, line.text);
    if (const RenderSystem* render = engine.FindSystem<RenderSystem>())
        for (const DrawList& list : render->FrameLists())
            for (const TextDraw& label : list.texts) {
                // Only markup costs a copy; most labels are plain numbers.
                if (label.text.find('<') == std::string::npos)
                    Keep(_world, label.text);
                else
                    Keep(_world, RichText::Strip(label.text));
            }
}

void DrawnTexts::Keep(Kept& kept, std::string_view text) {
    // Known texts leave before the limit is checked, so repeats never set `_truncated`, which both
    // sets share.
    if (text.empty() || kept.find(text) != kept.end()) return;
    if (kept.size() >= MaxKept) {
        _truncated = true;
        return;
    }
    kept.emplace(text);
}

nlohmann::json DrawnTexts::Section() const {
    return {{"ui", _ui}, {"world", _world}, {"truncated", _truncated}};
}
