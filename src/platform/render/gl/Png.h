#pragma once
#include <string>

#include "platform/render/Texture.h"

// PNG files for screenshots and for tests that look at them. Textures keep their rows
// bottom-up; files have them top-down, and both functions turn them over.

// False, with the reason in `error` when given, if the file cannot be written.
bool WritePng(const std::string& path, const Texture& picture, std::string* error = nullptr);
// An empty (0 x 0) texture, with the reason in `error` when given, if it cannot be read.
Texture ReadPng(const std::string& path, std::string* error = nullptr);
