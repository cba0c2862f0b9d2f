#pragma once
// The OpenGL back end at a glance (GL 3.3 core through libepoxy; SDL2, FreeType, stb).
//
//   GlOffscreenContext context(540, 960);            // hidden window + GL context, current
//   if (!context.IsValid()) { ... context.Error() ... }   // no video driver gave one
//   auto backend = std::make_unique<GlRenderBackend>();   // needs the current context
//   if (!backend->Ready()) { ... backend->Error() ... }
//   GlRenderBackend& gl = *backend;
//   RenderSystem::Current().SetBackend(std::move(backend));
//   engine.Frame(dt);                                // draws every camera, the UI on top
//   Texture shot = gl.ReadPixels(0, 0, w, h);        // rows bottom-up
//   WritePng("shot.png", shot);  ReadPng("shot.png");
//   gl.Present(windowWidth, windowHeight);           // window front ends, before swapping
//   gl.Present(x, y, width, height);                 // letterboxed: black bars round the frame
//   gl.LastFrameStats().drawCalls / .triangles       // what the GPU was asked for
//
// The UI goes on the frame the first time it is read, shown or followed by the next
// frame, so it is the canvas of that very frame whatever order the systems run in
// (SetOverlaySource replaces where it comes from; default: the current CanvasSystem).
//
// The look (GlLook, gl.Look()): the camera's backgroundColor is the horizon; the sky
// fades up to skyZenith; fog (fogStart..fogEnd) fades distance into the horizon colour;
// the scene's first Light is the key light (else a warm default); sky/ground ambient and
// a soft rim keep every face bright.
//
// Materials as drawn: "standard" lit per vertex; "unlit" its colour; "transparent"
// blended, no depth writes; "fill" lit, the part of the mesh above the fraction
// "_Progress" of its height in "_EmptyColor" (dull grey when unset). A texture name
// multiplies the colour. The float "_Softness" (0..1) fades a material out towards the
// rim of its uv square: with mesh "blobShadow" and a transparent dark colour, the soft
// shadow disc under characters (the character rig makes one by itself).
//
// Labels (WorldText): the font's glyphs as distance fields, so any size stays sharp and
// outlines are cheap; CJK included; centred vertically on the object, aligned left,
// centre or right of it; faceCamera turns them to the camera. Particles: soft round
// quads facing the camera, one draw call per view. The UI: the canvas system's draw list
// (images with their sprite shapes and fills, texts) in screen pixels over everything.
//
// Font: the CJK face (Font::DefaultPath); FontMetrics feeds the UI layout the same
// measures and the back end installs it as TextMetrics::Current while it lives.
//
// Budget (Mesa's software renderer): triangles and draw calls cost the main thread, pixels
// the worker threads. Keep scenery low-polygon; characters use CharacterRig (anim/),
// which draws a far crowd as baked bodies of a few dozen triangles.
#include "platform/render/gl/Font.h"
#include "platform/render/gl/FontMetrics.h"
#include "platform/render/gl/GlLook.h"
#include "platform/render/gl/GlOffscreenContext.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/Png.h"
