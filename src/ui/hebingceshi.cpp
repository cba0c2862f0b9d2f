/*
 * Runs the same batching pass over the component's own object twice, the second time through a
 * delayed call made by name.
 */
#include "ui/hebingceshi.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/StaticBatching.h"

REGISTER_COMPONENT(hebingceshi);

void hebingceshi::OnEnable() {
    Log::Debug("优化");
    StaticBatching::Combine(GetGameObject());
}

void hebingceshi::Start() {
    Invoke("invepochuli", AgainAfterSeconds);
}

void hebingceshi::invepochuli() {
    StaticBatching::Combine(GetGameObject());
}

void hebingceshi::DescribeMethods(MethodTable& table) {
    // Must match the string Start gives Invoke.
    table.Add("invepochuli", &hebingceshi::invepochuli);
}
