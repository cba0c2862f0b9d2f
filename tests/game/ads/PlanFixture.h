#pragma once
// A PlanManager in a running engine, its plan host a loopback server.
#include <chrono>
#include <thread>

#include "game/ads/AdsFixture.h"
#include "game/ads/PlanServer.h"

class PlanFixture : public AdsFixture {
protected:
    static constexpr int SceneCap = 7;  // what the scene gives every entry, to see what stays

    // Made without waking, so the scene's values are in place before Awake asks the host.
    PlanManager& MakePlan(bool withHost = true) {
        if (withHost) settings.planHost = server.Host() + "/";
        GameObject& object = Create("PlanManager");
        object.SetActive(false);
        auto& plan = object.AddComponent<PlanManager>();
        plan.MoreAD.assign(15, SceneCap);
        object.SetActive(true);
        return plan;
    }
    // Frames (with real time between them) until the plan request has an answer.
    void WaitForPlan(const PlanManager& plan) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (plan.FetchState() == "waiting" && std::chrono::steady_clock::now() < giveUp) {
            engine.Frame(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_NE(plan.FetchState(), "waiting") << "the plan request never ended";
    }
    std::vector<int> Caps(std::vector<int> first) const {
        first.resize(15, SceneCap);
        return first;
    }

    PlanServer server;
    const std::string planPath = "/Byte/class/velkarn/OpenInfo.php";
};
