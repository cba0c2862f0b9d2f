#pragma once
// The gate world (a fixture level with a crowd, the game's own templates, a real store)
// with what the track props need besides: the weapon pickup sound, and props placed on
// the track with their fields set before they first run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/crowd/GateWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

class TrackWorld : public GateWorld {
protected:
    TrackWorld() { AudioManager::Instance()->GetGunAudio = &Source("GetGunAudio", 5); }

    // A prop from the game's templates, under the level at `at`; `setUp` runs on its
    // component T before the prop's first frame.
    template <class T>
    T& Place(const std::string& path, Vector3 at, const std::function<void(T&)>& setUp = {}) {
        GameObject& prop = Gate(path, at);
        T* unit = prop.GetComponent<T>();
        EXPECT_NE(unit, nullptr) << path << " has no " << typeid(T).name();
        if (setUp) setUp(*unit);
        return *unit;
    }

    // The "_Progress" that `renderer` draws with, as of the last frame.
    static float DrawnProgress(GameObject& model) {
        return model.GetComponent<MeshRenderer>()->GetMaterial()->GetFloat("_Progress");
    }

    // The children of `parent` named `name`.
    static int CountNamed(Transform& parent, const std::string& name) {
        int found = 0;
        for (Transform* child : parent.Children())
            if (child->GetGameObject().Name() == name) ++found;
        return found;
    }

    // A body the size of a stickman on `layer`, not one of the crowd: what the props tell
    // apart is the layer alone.
    GameObject& Walker(int layer, Vector3 at) {
        GameObject& walker = Create("Walker");
        walker.SetLayer(layer);
        walker.AddComponent<BoxCollider>().size = {0.6f, 1.8f, 0.6f};
        walker.AddComponent<Rigidbody>().isKinematic = true;
        walker.GetTransform().SetPosition(at);
        return walker;
    }

    Transform& LevelRoot() { return game->LeveObj->GetTransform(); }
};
