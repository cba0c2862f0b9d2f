#pragma once
#include "platform/math/Math.h"

// Where the portrait game sits in a window of any shape: the largest 9:16 area that
// fits, centred, with bars on the two other sides. Sizes are in drawable pixels (what GL
// draws into; more than the window's points on a high-density screen), positions of the
// pointer come in window points from the top-left, y down, as the window system gives
// them, and go out as game pixels from the lower-left corner, as Input wants them.
class Letterbox {
public:
    static constexpr int AspectWidth = 9;
    static constexpr int AspectHeight = 16;

    Letterbox() : Letterbox(AspectWidth, AspectHeight) {}
    Letterbox(int windowWidth, int windowHeight)
        : Letterbox(windowWidth, windowHeight, windowWidth, windowHeight) {}
    Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // The game area in drawable pixels: its size is the game's screen size, its corner
    // (from the drawable's lower left, as GL places a viewport) the bars' thickness.
    int GameWidth() const { return _gameWidth; }
    int GameHeight() const { return _gameHeight; }
    int OffsetX() const { return _offsetX; }
    int OffsetY() const { return _offsetY; }
    int DrawableWidth() const { return _drawableWidth; }
    int DrawableHeight() const { return _drawableHeight; }
    int WindowWidth() const { return _windowWidth; }
    int WindowHeight() const { return _windowHeight; }

    // A window point in game pixels from the game area's lower-left corner; outside the
    // area the result lies outside 0..size.
    Vector2 WindowToGame(Vector2 windowPoint) const;
    bool InGame(Vector2 gamePoint) const;
    // The nearest point of the game area.
    Vector2 ClampToGame(Vector2 gamePoint) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;

private:
    int _windowWidth;
    int _windowHeight;
    int _drawableWidth;
    int _drawableHeight;
    int _gameWidth = 0;
    int _gameHeight = 0;
    int _offsetX = 0;
    int _offsetY = 0;
};
