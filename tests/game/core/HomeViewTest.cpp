#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"

namespace {

// Where a stickman shows in the picture: its feet and the top of its head, as viewport
// points (0 to 1 from the lower left).
struct Figure {
    Vector3 feet;
    Vector3 head;
};

constexpr float StickmanHeight = 1.8f;

// The shipped Main scene on a stored level, with the crowd the home screen builds for it,
// once the loading screen has gone and the camera has eased into its view.
class HomeView : public GameFixture {
protected:
    HomeView() {
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        engine.SetSceneLoader(Resources::LoadSceneInto);
        Host::SetCurrent(&host);
    }
    ~HomeView() override { Host::SetCurrent(nullptr); }

    void OpenHome(int level, int roleLevel, int eliteLevel) {
        PlayeData::SetLevel(level);
        PlayeData::SetAddRoleLvl(roleLevel);
        PlayeData::SetAddEliteLvl(eliteLevel);
        ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
        Settle();
    }
    void Settle() {
        LogCapture quiet;  // stickmen log their weapon at every pose change
        Frames(300);       // 2.3 s of loading, then the camera's ease has all but ended
    }

    std::vector<Figure> Crowd() const {
        std::vector<Figure> figures;
        Camera* camera = Camera::Main();
        for (const Ref<GameObject>& member : GameManger::Instance()->TeammateList) {
            Vector3 at = member->GetTransform().Position();
            figures.push_back({camera->WorldToViewportPoint(at),
                               camera->WorldToViewportPoint(at + Vector3{0, StickmanHeight, 0})});
        }
        return figures;
    }

    ScriptedHost host{HostMode::Success};
};

// In front of the camera and inside the band [low, high] of the picture's height, with a
// margin from its sides.
void ExpectInBand(const Vector3& point, float low, float high, const std::string& what) {
    EXPECT_GT(point.z, 0) << what << " is behind the camera";
    EXPECT_GT(point.x, 0.1f) << what << " is off the left of the picture";
    EXPECT_LT(point.x, 0.9f) << what << " is off the right of the picture";
    EXPECT_GT(point.y, low) << what << " is below the band it should stand in";
    EXPECT_LT(point.y, high) << what << " is above the band it should stand in";
}

}  // namespace

// The home screen's buttons take the picture's lower third (the start button's top edge
// is a third of the way up) and the crowd-size label sits at its centre: the crowd stands
// between them, from its smallest (one stickman) to its largest (role and elite level 20)
// on every level, whose start point the home view has to frame on whatever heading it starts.
TEST_F(HomeView, TheStartingCrowdStandsInTheLowerMiddleOnEveryLevel) {
    struct Case {
        int level;
        int roleLevel;
        int eliteLevel;
        size_t crowd;
    };
    std::vector<Case> cases = {{1, 1, 1, 1}};  // one stickman, where the leader stands
    for (int level = 1; level <= 10; ++level) cases.push_back({level, 20, 20, 27});
    for (int level : {15, 17, 29}) cases.push_back({level, 20, 20, 27});  // starting east, west, south
    for (const Case& c : cases) {
        SCOPED_TRACE("Level " + std::to_string(c.level) + ", " + std::to_string(c.crowd) + " stickmen");
        OpenHome(c.level, c.roleLevel, c.eliteLevel);
        ASSERT_TRUE(UIManger::Instance()->MainPanel->ActiveInHierarchy());
        std::vector<Figure> crowd = Crowd();
        ASSERT_EQ(crowd.size(), c.crowd);
        float lowest = 1, middle = 0;
        for (const Figure& f : crowd) {
            ExpectInBand(f.feet, 0.3f, 0.62f, "a stickman's feet");
            ExpectInBand(f.head, 0.3f, 0.62f, "a stickman's head");
            lowest = std::min(lowest, f.feet.y);
            middle += f.feet.x / float(crowd.size());
        }
        EXPECT_NEAR(middle, 0.5f, 0.05f) << "the crowd stands on the picture's centre line";
        EXPECT_LT(lowest, 0.5f) << "the crowd stands below the picture's middle";
        if (HasFailure()) return;  // one level's picture says enough
    }
}

// The skin screen turns the camera round to face the crowd from ahead: the whole crowd is
// in the picture, around its middle.
TEST_F(HomeView, TheSkinScreenFacesTheWholeCrowd) {
    OpenHome(1, 20, 20);
    UIManger::Instance()->IsSkin = true;
    Settle();
    for (const Figure& f : Crowd()) {
        ExpectInBand(f.feet, 0.15f, 0.85f, "a stickman's feet");
        ExpectInBand(f.head, 0.15f, 0.85f, "a stickman's head");
    }
}
