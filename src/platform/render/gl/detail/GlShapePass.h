#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/gl/detail/GlLabelLayouts.h"
#include "platform/render/gl/detail/GlProgram.h"
#include "platform/render/gl/detail/GlShapeBatch.h"

struct CameraView;
struct DrawList;
struct GlFrameStats;
struct TextDraw;
struct UiDrawItem;
struct UiDrawList;

namespace detail {

class GlGlyphAtlas;
class GlTextureCache;

// Flat shapes and glyphs with the shape shader: a camera's world-space labels (depth
// tested against the scene) and the UI (screen pixels, over everything, bottom to top).
class GlShapePass {
public:
    explicit GlShapePass(GlGlyphAtlas& atlas) : _atlas(atlas) {}

    bool Build(std::string& error);
    void DrawLabels(const DrawList& list, const Matrix4& viewProjection, GlFrameStats& stats);
    // Pictures (sprites carrying a rendered picture) are drawn one call each, in their place.
    void DrawUi(const UiDrawList& ui, int width, int height, GlTextureCache& textures, GlFrameStats& stats);

private:
    void AddLabel(const TextDraw& label, const CameraView& camera);
    void AddImage(const UiDrawItem& item);
    void AddText(const UiDrawItem& item);
    // Runs `build` and, if the atlas had to start again meanwhile, runs it once more so
    // that no quad points at a glyph the atlas forgot.
    void Collect(const std::function<void()>& build);
    void Flush(const Matrix4& viewProjection, GlFrameStats& stats);
    void DrawPicture(const UiDrawItem& item, const Matrix4& viewProjection, GlTextureCache& textures,
                     GlFrameStats& stats);

    GlGlyphAtlas& _atlas;
    GlShapeBatch _batch;
    GlProgram _program;
    GlLabelLayouts _layouts;
    std::vector<ShapeVertex> _polygon;  // an image's outline, kept for the next one
};

}  // namespace detail
