#pragma once

class GameObject;

// Merges the static scenery under a root into as few draws as it can: the meshes of
// every active, enabled MeshRenderer below `root` (root included) that share a material
// and a layer become one mesh, in the root's space, drawn by a new child of the root
// named "Combined Mesh (root: <name>)". The original renderers are disabled. Renderers
// already combined are left alone, so calling it again only picks up new scenery.
class StaticBatching {
public:
    // The number of combined meshes made.
    static int Combine(GameObject& root);
};
