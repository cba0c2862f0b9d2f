#pragma once
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/render/detail/RegisteredList.h"

// A text label in the 3D scene (numbers on gates and boards, floating hit labels), with
// the markup of RichText. Template fields: "text", "color", "fontSize" (a line is
// fontSize / 10 world units tall), "outline", "outlineColor", "outlineWidth" (a fraction
// of the glyph size), "alignment" (0 left, 1 centre, 2 right of the object), "faceCamera".
class WorldText : public Behaviour, public detail::ListSlot {
public:
    enum Alignment { Left = 0, Center = 1, Right = 2 };

    Color color = Color::White;
    float fontSize = 10;
    bool outline = false;
    Color outlineColor = Color::Black;
    float outlineWidth = 0.2f;
    int alignment = Center;
    bool faceCamera = false;

    // The text as set, markup included.
    const std::string& GetText() const { return _text; }
    // Copied into the label's own buffer, which is kept: a label that changes its number
    // every use allocates only when a text outgrows every one it had before.
    void SetText(std::string_view text) { _text.assign(text); }
    // What the reader sees: the text without markup. Kept until the text changes, as the
    // crowd's steering reads every gate's label each frame.
    const std::string& PlainText() const;
    // A line's height in world units.
    float LineHeight() const { return fontSize / 10; }

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _text;
    mutable std::string _plain;
    mutable std::string _plainOf;  // the text `_plain` was made from
};
