/*
 * Looks the hooks up in the engine, which keeps them.
 */
#include "platform/app/AutomationHooks.h"

#include "platform/core/Engine.h"

AutomationHooks& AutomationHooks::For(Engine& engine) {
    return engine.GetSystem<AutomationHooks>();
}
