#pragma once
// The game's Main scene with the daily reward panels, on a pinned device clock that the
// tests move on (or back) as the days go by, and a host that answers every video.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManger.h"
#include "ads/Day7.h"
#include "ads/PlanManager.h"
#include "ads/Roulette.h"
#include "game/ui/WinFailFixture.h"
#include "platform/app/Device.h"
#include "platform/app/detail/LocalTime.h"
#include "platform/store/Store.h"

class RewardsFixture : public WinFailFixture {
protected:
    RewardsFixture() { PinClock("2026-12-23T10:00:00"); }
    ~RewardsFixture() override { Device::Reset(); }

    // The device's local clock stands at `when` ("2026-12-23T10:00:00").
    void PinClock(const std::string& when) {
        auto time = detail::ParseLocalTime(when);
        ASSERT_TRUE(time) << when;
        Device::Configure("en", true, "velkarn", time);
    }
    void NextDay(int days = 1) { Device::AdvanceClock(86400.0 * days); }

    void BootRewards() {
        Boot();
        // The first load's screen shows longer than the fixture's boot waits.
        for (int frame = 0; frame < 600 && ui->LoadPanel && ui->LoadPanel->ActiveSelf(); ++frame) Quiet(1);
        ASSERT_FALSE(ui->LoadPanel && ui->LoadPanel->ActiveSelf()) << "the loading screen never went";
        plan = PlanManager::Instance();
        ads = AdsManger::Instance();
        ASSERT_NE(plan, nullptr);
        ASSERT_NE(ads, nullptr) << "Main has the reward dispatcher";
        day7 = plan->_Day7.Get();
        wheel = plan->_Roulette.Get();
        ASSERT_NE(day7, nullptr) << "the plan's sign-in panel is wired in Main";
        ASSERT_NE(wheel, nullptr) << "the plan's roulette is wired in Main";
        ASSERT_TRUE(plan->_endTran);
    }

    static bool Shown(const Ref<Button>& button) {
        return button && button->GetGameObject().ActiveInHierarchy();
    }
    using WinFailFixture::Shown;

    // Every coin of the flights under way has arrived (0.6 s out at most, 0.6 s home).
    void Fly() { Quiet(70); }
    int Coins() const { return int(plan->_endTran->Children().size()); }

    int StoredInt(const std::string& key) const { return Store::Current()->GetInt(key); }

    PlanManager* plan = nullptr;
    AdsManger* ads = nullptr;
    Day7* day7 = nullptr;
    Roulette* wheel = nullptr;
};
