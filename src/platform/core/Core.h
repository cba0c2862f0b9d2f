#pragma once
// The object model at a glance.
//
//   Engine engine(seed);                        // current engine: Time, Ref<T>, Find read it
//   GameObject& go = engine.GetScene().CreateObject("Coin", parent);
//   auto& coin = go.AddComponent<SpinningCoin>();   // Awake + OnEnable now (object active)
//   engine.Frame(1 / 60.f);                      // Start, fixed steps, Update, routines, ...
//   Ref<SpinningCoin> keep(coin);                // weak: false once destroyed
//   Destroy(go, 0.5f);                           // end of the frame after 0.5 s of game time
//
// Lifetime: Awake on creation (or first activation), OnEnable, Start before the first
// Update of the next frame, OnDisable/OnDestroy on the way out. Routines stop when the
// object goes inactive; delayed calls die with the behaviour.
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
