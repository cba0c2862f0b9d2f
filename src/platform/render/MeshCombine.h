#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/MaterialRef.h"
#include "platform/render/Mesh.h"

class GameObject;
class MeshRenderer;

// What the combines of a subtree start from: every drawn sub-mesh of the enabled mesh
// renderers on `root` and its active descendants (root first, then in hierarchy order),
// placed in root's space, with the material its slot draws it in. Renderers that a
// combine already took are left out, so a second pass only finds new scenery.
//
//   std::vector<MeshCombine::Piece> pieces = MeshCombine::PiecesUnder(root);
//   MeshCombine::Kept street = MeshCombine::KeepApart(pieces, "Combined");  // a sub-mesh a piece
//   MeshCombine::Retire(pieces);                                            // the sources stop drawing
class MeshCombine {
public:
    struct Piece {
        CombineInstance instance;
        MaterialRef material;
        MeshRenderer* renderer;  // valid for the call that gathered it
    };

    // One mesh of the pieces, each its own sub-mesh (Mesh::SourceBounds tells where it came
    // from), and the material list that draws it, slot for sub-mesh.
    struct Kept {
        std::shared_ptr<Mesh> mesh;
        std::vector<MaterialRef> materials;
    };

    static std::vector<Piece> PiecesUnder(GameObject& root);
    static Kept KeepApart(const std::vector<Piece>& pieces, std::string name);
    // Switches the pieces' renderers off and marks them as combined.
    static void Retire(const std::vector<Piece>& pieces);
};
