#pragma once

// The size of the picture in pixels. The front end sets it to the window's drawable size;
// headless runs keep the portrait phone default. It belongs to the current engine (a new
// engine starts at the default); with no engine it reads the default.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int Width();
    static int Height();
    static float Aspect() { return float(Width()) / float(Height()); }
    // Both sides must be at least one pixel; anything else is refused with a logged error.
    static void SetSize(int width, int height);
};
