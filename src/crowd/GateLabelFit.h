#pragma once
#include <string_view>

class Transform;
class WorldText;

// Keeps a gate's number inside its board. Numbers grow as a gate is shot ("+10.1",
// "$120.5"), and a label at its template size would spill over the frame; the label's
// font shrinks from that size just enough for the widest line to fit the board, less a
// margin for the outline and the posts.
//
//   _fit.Take(*textnum, board);      // once the gate is built
//   textnum->SetText(...); _fit.Apply(*textnum);
class GateLabelFit {
public:
    static constexpr float Margin = 0.9f;  // of the board's width the text may use

    // The label's size as the template gives it and the room on `board` (a renderer's
    // object; none leaves the label as it is), in the label's own units.
    void Take(const WorldText& label, const Transform* board);
    void Apply(WorldText& label) const;

    float Room() const { return _room; }
    // The widest line of `text` at `fontSize`, in the label's own units, laid out as the
    // renderer lays world labels out (a line is fontSize / 10 tall) with the current
    // text metrics.
    static float TextWidth(std::string_view text, float fontSize);

private:
    float _baseSize = 0;
    float _room = 0;  // 0: no board to fit
};
