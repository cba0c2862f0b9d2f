#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Texture;

// Shows a picture (a screenshot, an offer's picture) on the UI as a grid of flat tiles,
// each the mean colour of its part of the picture: our UI draws shapes, not textures.
// The grid has `Columns` tiles across and as many rows as keep them square on the
// picture; it stretches over the object's rect. No picture: no tiles.
//
//   view->SetTexture(plan->screenShot);
class TextureView : public Behaviour {
public:
    static constexpr int SamplesPerSide = 4;  // per tile, a few points make its colour

    int Columns = 24;

    void SetTexture(std::shared_ptr<const Texture> texture);
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    int Rows() const { return _rows; }

    void Describe(FieldVisitor& v) override;

private:
    void Build();

    std::shared_ptr<const Texture> _texture;
    Ref<GameObject> _tiles;
    int _rows = 0;
};
