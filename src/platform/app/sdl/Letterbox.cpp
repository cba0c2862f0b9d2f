/*
 * Fits the game area into the drawable once, in the constructor, and then converts pointer
 * positions with the stored sizes. Sizes below 1 are raised to 1 there, so the later divisions by
 * the window size cannot fail.
 */
#include "platform/app/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

Letterbox::Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
    : _windowWidth(std::max(windowWidth, 1)),
      _windowHeight(std::max(windowHeight, 1)),
      _drawableWidth(std::max(drawableWidth, 1)),
      _drawableHeight(std::max(drawableHeight, 1)) {
    // Integer cross-multiplication decides the side with bars, so an exact 9:16 drawable
    // gets none from rounding.
    long long wide = (long long)_drawableWidth * AspectHeight;
    long long tall = (long long)_drawableHeight * AspectWidth;
    // A 1920 x 1080 drawable compares 30720 with 9720, so the height stays 1080, the width becomes
    // 607.5 rounded to 608, and each side bar is 656.
    if (wide > tall) {  // bars left and right
        _gameHeight = _drawableHeight;
        _gameWidth = std::max(1, int(std::lround(double(_drawableHeight) * AspectWidth / AspectHeight)));
    } else {  // bars above and below (or none)
        _gameWidth = _drawableWidth;
        _gameHeight = std::max(1, int(std::lround(double(_drawableWidth) * AspectHeight / AspectWidth)));
    }
    _gameWidth = std::min(_gameWidth, _drawableWidth);
    _gameHeight = std::min(_gameHeight, _drawableHeight);
    _offsetX = (_drawableWidth - _gameWidth) / 2;
    _offsetY = (_drawableHeight - _gameHeight) / 2;
}

Vector2 Letterbox::WindowToGame(Vector2 windowPoint) const {
    float scaleX = float(_drawableWidth) / float(_windowWidth);
    float scaleY = float(_drawableHeight) / float(_windowHeight);
    float drawableX = windowPoint.x * scaleX;
    // Window y runs down and game y runs up. For a 540 x 960 window on a 1080 x 1920 drawable, y =
    // 240 becomes 1920 - 480 = 1440.
    float drawableFromBottom = float(_drawableHeight) - windowPoint.y * scaleY;
    return {drawableX - float(_offsetX), drawableFromBottom - float(_offsetY)};
}

bool Letterbox::InGame(Vector2 gamePoint) const {
    // The far edges count as inside, so a point from ClampToGame passes this test.
    return gamePoint.x >= 0 && gamePoint.y >= 0 && gamePoint.x <= float(_gameWidth) &&
           gamePoint.y <= float(_gameHeight);
}

Vector2 Letterbox::ClampToGame(Vector2 gamePoint) const {
    return {std::clamp(gamePoint.x, 0.0f, float(_gameWidth)),
            std::clamp(gamePoint.y, 0.0f, float(_gameHeight))};
}
