#pragma once
#include "platform/math/Math.h"

// How the GL back end lights and colours the world: a bright, toy-like world under a
// clear sky. The camera's background colour is the horizon: the sky fades from it up to
// `skyZenith`, and fog fades distant things into it, so far scenery melts into the sky.
struct GlLook {
    bool skyGradient = true;  // false: the background colour, flat
    Color skyZenith{0.36f, 0.62f, 0.98f, 1};

    // Light that reaches every face: `skyAmbient` on faces turned up, `groundAmbient` on
    // faces turned down, blended between; no face is ever darker than the ground's.
    Color skyAmbient{0.5f, 0.53f, 0.6f, 1};
    Color groundAmbient{0.34f, 0.32f, 0.31f, 1};
    // A soft brightening of edges seen side-on, so characters read against the road.
    float rimLight = 0.16f;

    // Fog starts `fogStart` units from the camera and is full at `fogEnd`, where things
    // show `fogStrength` of the horizon colour.
    float fogStart = 45;
    float fogEnd = 200;
    float fogStrength = 0.85f;

    // The key light when the scene has no Light: warm, from above, over the camera's shoulder.
    Vector3 keyDirection{-0.35f, -0.85f, 0.45f};  // where the light travels
    Color keyColor{1.0f, 0.94f, 0.84f, 1};
    float keyIntensity = 0.64f;
};
