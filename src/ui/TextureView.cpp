/*
 * Draws a texture as a grid of coloured UI tiles. SetTexture keeps the texture and rebuilds the
 * whole grid under one "Tiles" object, so the old grid goes by destroying that single object.
 * Changing Columns alone does nothing until the next SetTexture.
 */
#include "ui/TextureView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

REGISTER_COMPONENT(TextureView);

namespace {

// With no size or offset of its own the rect is exactly the span between its anchors, given as
// fractions of the parent, so the tiles follow a resize without a rebuild.
RectTransform& Stretch(GameObject& object, Vector2 low, Vector2 high) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    rect->SetAnchorMin(low);
    rect->SetAnchorMax(high);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return *rect;
}

// The mean of a few points spread over the block [x0, x1) x [y0, y1).
Color MeanColour(const Texture& picture, int x0, int x1, int y0, int y1) {
    Color sum = Color::Clear;
    int n = TextureView::SamplesPerSide;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Takes the middle of each of n equal steps: for a block from 0 to 8 and n = 4 the
            // points are 1, 3, 5 and 7. In a block narrower than n some points repeat, but none
            // reaches x1.
            int x = x0 + (x1 - x0) * (2 * i + 1) / (2 * n);
            int y = y0 + (y1 - y0) * (2 * j + 1) / (2 * n);
            sum = sum + picture.GetPixel(x, y);
        }
    Color mean = sum * (1.f / float(n * n));
    // Tiles are opaque even where the picture is transparent.
    mean.a = 1;
    return mean;
}

}  // namespace

void TextureView::SetTexture(std::shared_ptr<const Texture> texture) {
    _texture = std::move(texture);
    Build();
}

void TextureView::Build() {
    Scene& scene = GetGameObject().GetScene();
    // Cleared before the checks below, so a null or empty picture leaves no tiles and Rows() at 0.
    if (GameObject* old = _tiles.Get()) scene.DestroyImmediate(*old);
    _tiles = nullptr;
    _rows = 0;
    const Texture* picture = _texture.get();
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0 || Columns <= 0) return;
    GameObject& tiles = scene.CreateObject("Tiles", &GetGameObject().GetTransform());
    Stretch(tiles, {0, 0}, {1, 1});
    _tiles = &tiles;
    // No more columns than pixels, so each tile has at least one pixel column to sample; the clamp
    // below does the same for rows.
    int columns = std::min(Columns, picture->Width());
    // A 1280 x 720 picture with 24 columns gives 13.5, rounded to 14 rows. A very wide, flat
    // picture still gets one.
    _rows = std::clamp(int(std::lround(double(columns) * picture->Height() / picture->Width())), 1,
                       picture->Height());
    for (int row = 0; row < _rows; ++row)
        for (int column = 0; column < columns; ++column) {
            GameObject& tile = scene.CreateObject("Tile", &tiles.GetTransform());
            Vector2 low{float(column) / float(columns), float(row) / float(_rows)};
            // Computed as the next tile's low edge is, so neighbours meet without a gap: of 24
            // columns, column 3 ends at 4/24, where column 4 begins.
            Vector2 high{float(column + 1) / float(columns), float(row + 1) / float(_rows)};
            Stretch(tile, low, high);
            auto& image = tile.AddComponent<Image>();
            image.raycastTarget = false;
            // Rows of a texture go from the bottom up, as the tiles do.
            image.color = MeanColour(*picture, picture->Width() * column / columns,
                                     picture->Width() * (column + 1) / columns,
                                     picture->Height() * row / _rows, picture->Height() * (row + 1) / _rows);
        }
}

void TextureView::Describe(FieldVisitor& v) {
    v("Columns", Columns);
}
