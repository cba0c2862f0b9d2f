/*
 * Gives a render test a running engine, a place for its material files and a way to read what was
 * drawn. A test makes its materials first, hands them to the renderers, calls engine.Frame and
 * then reads the result through Null().
 */
#pragma once
// An engine with an assets root of its own (removed afterwards) and small makers for
// the objects render tests need.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/ScratchAssets.h"
#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"

struct RenderWorld {
    Engine engine;
    ScratchAssets assets;

    // Has to come before the first Material call, which writes a file under this root and then
    // loads it by its relative path.
    RenderWorld() { Resources::SetRoot(assets.Root()); }

    Scene& GetScene() { return engine.GetScene(); }

    Camera& MakeCamera(Vector3 position, Vector3 euler = {0, 0, 0}, const char* tag = "MainCamera") {
        GameObject& go = GetScene().CreateObject("Camera");
        go.SetTag(tag);
        go.GetTransform().SetPosition(position);
        go.GetTransform().SetEulerAngles(euler);
        return go.AddComponent<Camera>();
    }

    MeshRenderer& MakeRenderer(const std::string& name, const char* mesh, const MaterialRef& material,
                               Vector3 position = {0, 0, 0}, Transform* parent = nullptr) {
        GameObject& go = GetScene().CreateObject(name, parent);
        // A world position even when there is a parent; for a place relative to the parent, set
        // the local position afterwards.
        go.GetTransform().SetPosition(position);
        go.AddComponent<MeshFilter>().SetMesh(Meshes::Get(mesh));
        auto& renderer = go.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    // A material file at <path>.material, loaded.
    MaterialRef Material(const std::string& path, std::string_view json = "{}") {
        assets.Write(path + ".material", json);
        MaterialRef loaded;
        std::string error;
        // A failed load marks the test as failed but still returns the reference.
        EXPECT_TRUE(loaded.Assign(path, error)) << error;
        return loaded;
    }

    const NullRenderBackend& Null() {
        // Casting to a reference throws std::bad_cast if another back end is active.
        return dynamic_cast<NullRenderBackend&>(RenderSystem::Current().Backend());
    }
};
