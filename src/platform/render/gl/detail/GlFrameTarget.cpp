/*
 * Keeps one offscreen framebuffer with its colour texture and depth renderbuffer, and replaces all
 * three together when the requested size changes. Between calls, a nonzero framebuffer name means
 * a complete target of exactly the stored size.
 */
#include "platform/render/gl/detail/GlFrameTarget.h"

#include "platform/render/gl/detail/GlApi.h"

namespace detail {

GlFrameTarget::~GlFrameTarget() {
    Release();
}

void GlFrameTarget::Release() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteTextures(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    _framebuffer = _color = _depth = 0;
    _width = _height = 0;
}

bool GlFrameTarget::Bind(int width, int height) {
    if (_framebuffer && width == _width && height == _height) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        return true;
    }
    // The old objects go before new ones are made, so a resize loses the picture. On success the
    // new framebuffer is left bound.
    Release();
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Release zeroes the names and the size, so the next Bind starts from scratch even for the
        // same size.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        return false;
    }
    _width = width;
    _height = height;
    return true;
}

}  // namespace detail
