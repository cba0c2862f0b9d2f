#pragma once
// The value types every module passes around. Left-handed, Y up, +Z forward, +X right.
#ifndef GLM_FORCE_CTOR_INIT
#define GLM_FORCE_CTOR_INIT
#endif
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // Quaternion{w, x, y, z}; default is the identity
using Matrix4 = glm::mat4;     // column-major: m[column][row]; default is the identity
