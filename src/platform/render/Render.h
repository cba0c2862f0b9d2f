#pragma once
// Cameras, meshes, materials, renderers, labels, particle effects: the render model.
//
//   Camera (component; "MainCamera" tag -> Camera::Main())
//     fields: fieldOfView 60 (vertical degrees), nearClipPlane 0.3, farClipPlane 1000,
//             orthographic, orthographicSize 5, backgroundColor, cullingMask -1,
//             depth 0, layerCullDistances [32 floats, 0 = farClipPlane]
//     WorldToScreenPoint(world) -> (x px, y px from the bottom, depth); ScreenToWorldPoint,
//     WorldToViewportPoint, ViewportToWorldPoint, ScreenPointToRay, ViewportPointToRay.
//     Left-handed, +Z forward; ProjectionMatrix() alone turns into GL's clip space.
//   Screen::Width()/Height() (1080 x 1920 headless), Screen::SetSize(w, h) by the front end.
//
//   MeshFilter {"mesh": "box"} + MeshRenderer {"materials": ["Velkarn/Material/Hit"]}
//   SkinnedMeshRenderer {"mesh": ..., "materials": [...]}     a character body
//   PartsRenderer (code only): meshes placed in its object's space, culled together by
//       SetLocalBounds(box), each joining the batches of its mesh and material (a rig's parts)
//   Meshes::Get("box" | "sphere" | "capsule" | "cylinder" | "plane" | "quad" | "cone" |
//       "ramp" | "ring" | "coin" | "gateFrame" | "rig/head" | "rig/torso" | "rig/limb" |
//       "rig/joint")  (sizes in Meshes.h); Mesh: vertices, normals, uv, sub-meshes,
//       Bounds(), CombineMeshes(instances, mergeSubMeshes, useMatrices).
//   renderer.SetMaterials({MaterialRef::Load("Velkarn/Material/Hit")});   // swap the list
//   renderer.GetMaterial()->SetFloat("_Progress", 0.3f);   // own copy, made on first access
//   renderer.SharedMaterials(), renderer.Bounds(), renderer.SetEnabled(false)
//
//   Material files: assets/<path>.material, JSON, every key optional:
//     {"shader": "standard" | "unlit" | "transparent" | "fill", "color": "#RRGGBBAA",
//      "texture": "checker", "floats": {"_Progress": 0}, "colors": {"_EmptyColor": "#333333"}}
//   MaterialRef: a material field (v("Mat1", Mat1); JSON "Mat1": "Velkarn/Material/Hit").
//   Textures: procedural by name ("white", "black", "checker", "stripes", "gradient", "grid").
//
//   WorldText {"text", "color", "fontSize" 10 (= 1 unit tall), "outline", "outlineColor",
//              "outlineWidth", "alignment" 0/1/2, "faceCamera"}; SetText / GetText / PlainText;
//              markup <color=#..>, <b>, <i>, <size=N> (RichText).
//   ParticleEffect {"preset": "coinBurst" | "hitSpark" | "deathPuff" | "explosion" | "impact" |
//              "confetti" | "sparkle" | "smoke", "duration" 1, "loop", "playOnAwake" true,
//              "color", "simulationSpeed", "useUnscaledTime", "maxParticles"};
//              Play / Stop / Pause / Clear, IsPlaying, IsAlive, Time, ParticleCount.
//   Light {"color", "intensity"}: directional, along its forward axis.
//
//   StaticBatching::Combine(root)           same material + layer -> one mesh in root space
//   MeshCombine::PiecesUnder(root)          a subtree's drawn sub-meshes in root space, for a combine
//   mesh.CombineMeshes(pieces, false)       one sub-mesh a piece; SourceBounds(s) where each came from
//   renderer.SetSubMeshShown(s, false)      leave one piece of a combined mesh out
//   ScreenCapture::CaptureIntoTexture()     after co_await WaitForEndOfFrame()
//
//   RenderSystem (engine system, phase 8): per camera a DrawList of instanced batches,
//   labels and particles for the RenderBackend (NullRenderBackend headless, which keeps
//   the lists); LastFrameStats() counts draw calls for the overlay; Gather(camera, list)
//   tells what a camera sees now. A combined mesh's sub-meshes are culled piece by piece
//   and those of one material drawn in one call.
#include "platform/render/BoundingBox.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialRef.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCombine.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRef.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PartsRenderer.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/RichText.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/StaticBatching.h"
#include "platform/render/Texture.h"
#include "platform/render/Textures.h"
#include "platform/render/WorldText.h"
