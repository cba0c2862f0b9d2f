/*
 * Opens each reward feature by keyword, for trying them out with actions that only log. Start
 * takes over the plan's click sound and wires every button under _keywords, so a press passes the
 * button's object name to Show and on to Open, which matches it against the known words. Close
 * destroys the panel's object, and OnDestroy then hands the saved sound back to the plan.
 */
#include "ads/Test.h"

#include <utility>

#include "ads/CaptureScreens.h"
#include "ads/Day7.h"
#include "ads/Flop.h"
#include "ads/GameOnline.h"
#include "ads/NewRewardBox.h"
#include "ads/PlanManager.h"
#include "ads/QuickClick.h"
#include "ads/Roulette.h"
#include "ads/UIEnterExtend.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

REGISTER_COMPONENT(Test);

namespace {

void Say(std::string_view line) {
    Log::Info(line);
}

// A reward action for any panel's signature: the amount, and for some a flight origin.
auto Amount(const char* label) {
    // The trailing pack swallows extra arguments, so one helper fits both an action taking just an
    // amount and one that also takes an origin. The label is kept as a bare pointer, so it must
    // outlive the panel's action, as a string literal does.
    return [label](int amount, auto&&...) { Log::Info(Log::Str(label, amount)); };
}

// One keyword's effect, given the plan that holds every panel.
void Open(PlanManager& plan, const std::string& state) {
    if (state == "在线") {
        if (auto* online = plan._GameOnline.Get()) online->Show(Amount("获得金币:"));
    } else if (state == "新宝箱") {
        if (auto* box = plan._RewardBox.Get()) box->Show(Amount("获得金币:"), nullptr);
    } else if (state == "翻牌") {
        if (auto* flop = plan._Flop.Get()) flop->Show([] { Say("关闭页面："); }, Amount("获得金币："));
    } else if (state == "转盘") {
        if (auto* roulette = plan._Roulette.Get()) {
            // Asked before Show, because opening the wheel on a new day clears the marks this
            // reads.
            Say(roulette->GetRouleOnce() ? "完成过转盘" : "从未完成过转盘");
            roulette->Show(Amount("转盘奖励："), nullptr);
        }
    } else if (state == "签到") {
        if (auto* day7 = plan._Day7.Get()) {
            Say(day7->isSameDay() ? "今日已领" : "今日未领");
            day7->Show(
                [](int propId, int gold, GameObject*) {
                    Log::Info(Log::Str("领取道具:", propId));
                    Log::Info(Log::Str("领取金币:", gold));
                },
                nullptr);
        }
    } else if (state == "点击") {
        if (auto* quick = plan._QuickClick.Get()) quick->Show(Amount("点击奖励："));
    } else if (state == "推荐") {
        if (auto* extend = plan._EnterExtend.Get())
            extend->Show(
                nullptr, [] { Say("拒绝"); }, [] { Say("获取"); });
    } else if (state == "分享") {
        if (auto* share = plan._CaptureScreens.Get()) {
            Say(share->GetCaputreOnce() ? "弹出过分享" : "未弹出过分享");
            share->Show([] { Say("分享奖励"); }, nullptr);
        }
    } else if (state == "截屏") {
        plan.SetCapture();
    } else if (state == "插屏") {
        plan.ShowChaping(false, nullptr, nullptr);
    } else if (state == "模拟开始") {
        plan.GetMoreAd(PlanManager::MORE_GameStar, false, nullptr, nullptr);
    } else if (state == "模拟结束") {
        plan.GetMoreAd(PlanManager::MORE_GameEnd, false, nullptr, nullptr);
    }
}

}  // namespace

void Test::Start() {
    if (PlanManager* plan = PlanManager::Instance()) {
        // An empty lambda takes the sound's place rather than an empty function, so a caller that
        // invokes it directly does not throw std::bad_function_call.
        _planSound = std::exchange(plan->_ActionButtonSound, [] {});
    }
    WireKeywords();
    if (Button* button = _closeButton.Get()) button->onClick.AddListener([this] { Close(); });
}

void Test::OnDestroy() {
    if (PlanManager* plan = PlanManager::Instance()) plan->_ActionButtonSound = std::move(_planSound);
}

void Test::WireKeywords() {
    Transform* keywords = _keywords.Get();
    if (!keywords) return;
    for (Transform* child : keywords->Children())
        if (auto* button = child->GetGameObject().GetComponent<Button>())
            button->onClick.AddListener([this, state = child->GetGameObject().Name()] { Show(state); });
}

void Test::Show(const std::string& state) {
    if (PlanManager* plan = PlanManager::Instance()) Open(*plan, state);
}

void Test::Close() {
    Destroy(GetGameObject());
}

void Test::Describe(FieldVisitor& v) {
    v("_keywords", _keywords);
    v("_closeButton", _closeButton);
}

void Test::DescribeMethods(MethodTable& table) {
    table.Add("Close", &Test::Close);
}
