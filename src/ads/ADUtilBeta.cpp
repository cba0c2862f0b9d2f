/*
 * Reads a remote on/off flag once, when the component starts. Start settles the address and hands
 * it to the FetchFlag routine, which waits for the reply and can turn IsOpen on but never off.
 */
#include "ads/ADUtilBeta.h"

#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"

using ADUtil::ADUtilBeta;
REGISTER_COMPONENT(ADUtilBeta);

namespace ADUtil {

void ADUtilBeta::Start() {
    if (URL.empty()) {
        std::string host = PlanManager::PlanHost();
        if (host.empty()) return;  // the plan manager already said there is no plan host
        URL = host + FlagPath;
    }
    StartRoutine(FetchFlag(URL));
}

Routine ADUtilBeta::FetchFlag(std::string url) {
    HttpRequest request(url);
    request.maxBodyBytes = MaxFlagBytes;
    HttpResult result = co_await HttpGet(request);
    if (!result.ok) {
        Log::Info(" 网络连接错误：" + result.error);
        co_return;
    }
    // The comparison is exact, so a body of "1" followed by a newline counts as off.
    bool open = result.body == "1";
    Log::Info(std::string("是否开启") + (open ? "True" : "False"));
    if (open) IsOpen = true;
}

void ADUtilBeta::Describe(FieldVisitor& v) {
    v("URL", URL);
    v("IsOpen", IsOpen);
}

}  // namespace ADUtil
