#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace detail {
struct TextBlock;
struct TextCache;
}  // namespace detail

// A UI label: UTF-8 text (Chinese included) laid out in its rect by the current
// TextMetrics. Lines break at '\n' and, while wrapping, at the rect's width; with
// `bestFit` the size shrinks from resizeTextMaxSize towards resizeTextMinSize until the
// text fits the rect. Fields: text, fontSize, fontStyle, alignment, lineSpacing,
// horizontalOverflow, verticalOverflow, bestFit, resizeTextMinSize, resizeTextMaxSize,
// and the graphic's color and raycastTarget.
class Text : public Graphic {
public:
    enum class Anchor : int {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    enum class HorizontalWrap : int { Wrap, Overflow };
    enum class VerticalWrap : int { Truncate, Overflow };
    enum class FontStyle : int { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Anchor alignment = Anchor::UpperLeft;
    float lineSpacing = 1;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool bestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Text();
    ~Text() override;

    // The width of the longest line without wrapping, in canvas units.
    float PreferredWidth() const;
    // The height of all lines, wrapped at the rect's current width when wrapping.
    float PreferredHeight() const;
    // fontSize, or what best fit chose for the current rect.
    int FontSizeUsed() const;

    Vector2 PreferredSize() override { return {PreferredWidth(), PreferredHeight()}; }
    bool FillDrawItem(UiDrawItem& item) override;
    void Describe(FieldVisitor& v) override;

private:
    float WrapWidth() const;
    // Laid out at that size within the rect's width; the last few answers are kept, as a
    // frame asks the same several times (fitter, best fit, drawing).
    const detail::TextBlock& Layout(int size, float wrapWidth) const;

    std::unique_ptr<detail::TextCache> _cache;
};
