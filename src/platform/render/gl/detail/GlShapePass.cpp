/*
 * Turns world labels and UI items into shape vertices and draws them with one program. DrawLabels
 * and DrawUi set the depth state, have Collect fill the shared batch through the Add methods, and
 * let Flush draw it. Pictures take their own path through DrawPicture, since each needs its
 * texture bound. The glyph atlas, the layout cache and the batch are shared by both entry points,
 * and Build must have succeeded before either.
 */
#include "platform/render/gl/detail/GlShapePass.h"

#include "platform/render/gl/detail/GlApi.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/gl/Font.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/detail/GlGlyphAtlas.h"
#include "platform/render/gl/detail/GlShaderSource.h"
#include "platform/render/gl/detail/GlTextureCache.h"
#include "platform/render/gl/detail/GlyphWriter.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"

namespace detail {

namespace {

constexpr float ItalicSlant = 0.2f;

}  // namespace

bool GlShapePass::Build(std::string& error) {
    if (!_program.Build("shape", ShapeVertexShader, ShapeFragmentShader, error)) return false;
    // Sampler uniforms can only be set on the program in use. These unit numbers must agree with
    // the units Flush and DrawPicture bind to.
    _program.Use();
    _program.Set("uGlyphs", 0);
    _program.Set("uPicture", 1);
    return true;
}

// Adding glyphs can change the atlas. If its generation moves on during the build, quads already
// collected may refer to the earlier one, so the batch is emptied and built again. The callback
// may therefore run twice and must have no effect that cannot be repeated, such as adding to the
// statistics.
void GlShapePass::Collect(const std::function<void()>& build) {
    int generation = _atlas.Generation();
    _batch.Clear();
    build();
    if (_atlas.Generation() != generation) {
        _batch.Clear();
        build();
    }
}

// Leaves depth testing to the caller, as labels want it and the UI does not. It also leaves unit 0
// active.
void GlShapePass::Flush(const Matrix4& viewProjection, GlFrameStats& stats) {
    if (_batch.Empty()) return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas.Texture());
    _batch.Draw();
    ++stats.drawCalls;
    stats.triangles += _batch.TriangleCount();
}

void GlShapePass::DrawLabels(const DrawList& list, const Matrix4& viewProjection, GlFrameStats& stats) {
    if (list.texts.empty()) return;
    Collect([&] {
        for (const TextDraw& label : list.texts) AddLabel(label, list.camera);
    });
    // Counted from the finished batch, so a second build is not counted twice. Two triangles make
    // one glyph.
    stats.glyphs += _batch.TriangleCount() / 2;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Labels lie on boards and gates: pull them a little towards the camera.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values bring the depth nearer, which keeps a label from flickering against the
    // surface it lies on.
    glPolygonOffset(-1, -4);
    Flush(viewProjection, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    _layouts.EndPass();
}

void GlShapePass::AddLabel(const TextDraw& label, const CameraView& camera) {
    const Font& font = _atlas.GetFont();
    const Matrix4& m = label.localToWorld;
    Vector3 origin{m[3]};
    Vector3 right{m[0]}, up{m[1]};
    if (label.faceCamera) {
        const Matrix4& view = camera.worldToCamera;
        // The camera's axes replace the label's own, but the lengths of the matrix columns are
        // kept, so the object's scale still applies.
        right = Vector3{view[0][0], view[1][0], view[2][0]} * glm::length(Vector3{m[0]});
        up = Vector3{view[0][1], view[1][1], view[2][1]} * glm::length(Vector3{m[1]});
    }
    const LabelLayout& layout = _layouts.Get(label.text, label.color, label.fontSize, font);
    float top = layout.height / 2;  // the block is centred on the object vertically
    // -1 tells the shader to draw no outline.
    float outlineEdge = label.outline ? OutlineEdge(label.outlineWidth) : -1;
    std::u32string_view glyphs = layout.glyphs;
    GlyphWriter writer(_atlas, _batch);
    for (const LabelLine& line : layout.lines) {
        // Alignment 1 centres the line on the origin, 2 ends it there, and other values start it
        // there.
        float start = label.alignment == 1 ? -line.width / 2 : label.alignment == 2 ? -line.width : 0;
        // The baseline lies below the line's top by the ascender's share of the line height. With
        // a share of 0.8, two lines of height 1 have tops at 1 and 0 and baselines at 0.2 and
        // -0.8.
        float baseline = top - line.height * (font.Ascender() / font.LineHeight());
        Vector3 pen = origin + right * start + up * baseline;
        for (size_t i = line.firstPiece; i < line.endPiece; ++i) {
            const LabelPiece& piece = layout.pieces[i];
            GlyphStyle style{piece.color, label.outlineColor, FillEdge(piece.bold), outlineEdge,
                             piece.italic ? ItalicSlant : 0};
            // The returned pen is where the next piece continues, so a line may change colour,
            // weight or scale midway.
            pen = writer.Write(glyphs.substr(piece.begin, piece.end - piece.begin), pen, right * piece.scale,
                               up * piece.scale, style);
        }
        top -= line.height;
    }
}

void GlShapePass::DrawUi(const UiDrawList& ui, int width, int height, GlTextureCache& textures,
                         GlFrameStats& stats) {
    if (ui.items.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // One unit is one pixel, with the origin at the bottom left and y upwards.
    Matrix4 projection = glm::ortho(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f);
    auto picture = [](const UiDrawItem& item) {
        return item.kind == UiDrawItem::Kind::Image && item.sprite && item.sprite->picture;
    };
    // Shapes and texts between two pictures go as one call, bottom to top as ever. (The
    // run is captured as one pointer: a larger capture would cost the call an allocation.)
    struct Run {
        const UiDrawItem* begin;
        const UiDrawItem* end;
    } run{ui.items.data(), ui.items.data()};
    const UiDrawItem* last = ui.items.data() + ui.items.size();
    while (run.begin < last) {
        run.end = run.begin;
        while (run.end < last && !picture(*run.end)) ++run.end;
        // A shape, a text, a picture and a shape make three calls: the first two together, the
        // picture, then the last. Between adjacent pictures the run is empty, and Flush returns at
        // once.
        Collect([this, &run] {
            for (const UiDrawItem* item = run.begin; item < run.end; ++item) {
                if (item->kind == UiDrawItem::Kind::Image)
                    AddImage(*item);
                else
                    AddText(*item);
            }
        });
        Flush(projection, stats);
        // Stepping past the picture moves the loop on even when the run before it was empty.
        if (run.end < last) DrawPicture(*run.end++, projection, textures, stats);
        run.begin = run.end;
    }
    stats.uiItems += ui.items.size();
    _layouts.EndPass();
}

void GlShapePass::DrawPicture(const UiDrawItem& item, const Matrix4& viewProjection, GlTextureCache& textures,
                              GlFrameStats& stats) {
    _batch.Clear();
    AddImage(item);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures.Picture(item.sprite->picture));
    Flush(viewProjection, stats);
    // Flush has switched to unit 0, so unit 1 must be selected again to unbind the picture. Unit 0
    // is active again at the end.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void GlShapePass::AddImage(const UiDrawItem& item) {
    // Fewer than three points enclose no area.
    if (item.shape.size() < 3) return;
    Vector3 origin = item.corners[0];
    Vector3 across = item.corners[3] - item.corners[0];
    Vector3 upward = item.corners[1] - item.corners[0];
    Vector2 size{glm::length(across), glm::length(upward)};
    // The part of the rect the picture covers: all of it, or its own shape's proportions.
    Vector2 low{0, 0}, high{1, 1};
    const Sprite* sprite = item.sprite.get();
    if (item.preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && size.y > 0) {
        float want = sprite->size.x / sprite->size.y, have = size.x / size.y;
        // A rect of 200 by 100 with a square sprite has 2 against a wanted 1, so half the width is
        // used: x runs from 0.25 to 0.75 and the shown size is 100 by 100.
        if (have > want) {
            float used = want / have;
            low.x = (1 - used) / 2, high.x = 1 - low.x;
        } else {
            float used = have / want;
            low.y = (1 - used) / 2, high.y = 1 - low.y;
        }
    }
    Vector2 shown = size * (high - low);
    ShapeKind kind = ShapeKind::Plain;
    float radius = 0;
    if (sprite) {
        switch (sprite->shape) {
            case Sprite::Shape::Rectangle: kind = ShapeKind::Plain; break;
            case Sprite::Shape::Rounded: kind = ShapeKind::Rounded; break;
            case Sprite::Shape::Circle: kind = ShapeKind::Ellipse; break;
            case Sprite::Shape::Triangle: kind = ShapeKind::Triangle; break;
        }
        if (sprite->picture) kind = ShapeKind::Picture;
        // Sliced pictures keep their corners at their own size; others stretch with the rect.
        bool sliced = item.imageType == 1;
        // Pixels per sprite unit, taken from the tighter side: a 1 by 1 sprite shown at 100 by 100
        // turns a corner radius of 0.25 into 25 pixels. A sprite without a size falls back to the
        // item's own scale.
        float stretch = sprite->size.x > 0 && sprite->size.y > 0
                            ? std::min(shown.x / sprite->size.x, shown.y / sprite->size.y)
                            : item.pixelsPerUnit;
        radius = sprite->cornerRadius * (sliced ? item.pixelsPerUnit : stretch);
    }
    Vector4 shape{float(kind), shown.x, shown.y, radius};
    _polygon.clear();
    for (Vector2 p : item.shape) {
        // Only the position is squeezed into the shown part. The uv stays p, so the shader still
        // sees 0 to 1 across the shape, matching the shown size it is given.
        Vector2 at = low + p * (high - low);
        _polygon.push_back({origin + across * at.x + upward * at.y, p, item.color, shape, Color::Clear});
    }
    _batch.Fan(_polygon);
}

void GlShapePass::AddText(const UiDrawItem& item) {
    const Font& font = _atlas.GetFont();
    Vector3 origin = item.corners[0];
    Vector3 across = item.corners[3] - item.corners[0];
    Vector3 upward = item.corners[1] - item.corners[0];
    float acrossLength = glm::length(across), upLength = glm::length(upward);
    // A rect with no width or height has no direction to normalise, so the screen axes stand in
    // and the division by zero is avoided.
    Vector3 right = acrossLength > 0 ? across / acrossLength : Vector3{1, 0, 0};
    Vector3 up = upLength > 0 ? upward / upLength : Vector3{0, 1, 0};
    float unit = item.pixelsPerUnit;
    float pixel = item.fontSize * unit / float(Font::RasterSize);  // screen pixels per font pixel
    // Style 1 is bold, 2 italic and 3 both.
    bool bold = item.fontStyle == 1 || item.fontStyle == 3;
    bool italic = item.fontStyle == 2 || item.fontStyle == 3;
    GlyphStyle style{item.color, Color::Clear, FillEdge(bold), -1, italic ? ItalicSlant : 0};
    GlyphWriter writer(_atlas, _batch);
    for (const UiTextLine& line : item.lines) {
        Vector3 topLeft = origin + (right * line.position.x + up * line.position.y) * unit;
        // Line positions mark the top left, while the writer starts from the baseline, one
        // ascender lower.
        Vector3 pen = topLeft - up * (font.Ascender() * pixel);
        writer.Write(_layouts.Decode(line.text), pen, right * pixel, up * pixel, style);
    }
}

}  // namespace detail
