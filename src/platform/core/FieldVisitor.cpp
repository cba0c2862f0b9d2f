/*
 * Gives each field kind a readable word as a string literal, so callers may keep the pointer and
 * never free it.
 */
#include "platform/core/FieldVisitor.h"

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vector2: return "vector2";
        case FieldKind::Vector3: return "vector3";
        case FieldKind::Vector4: return "vector4";
        case FieldKind::Quaternion: return "quaternion";
        case FieldKind::Color: return "colour";
        case FieldKind::ObjectRef: return "reference";
        case FieldKind::Asset: return "resource";
    }
    // Reached only by a value outside the named kinds, such as one cast from an integer.
    return "unknown";
}
