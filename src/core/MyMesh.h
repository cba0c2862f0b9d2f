#pragma once
#include "platform/core/Behaviour.h"

// On a group of static scenery (the street beside a level's road): before its first frame
// the meshes drawn on the object and its descendants become one mesh "Combined" on the
// object itself, one sub-mesh and one material slot per drawn sub-mesh of the sources,
// the object's own first, then in hierarchy order. The sources stop drawing, the object's
// renderer (made when it has none) draws the whole group, and its mesh collider, if any,
// takes the combined triangles. The renderer culls and joins the sub-meshes piece by
// piece (MeshCombine, Mesh::SourceBounds), so the street draws as before in fewer calls.
class MyMesh : public Behaviour {
public:
    void Start() override;
};
