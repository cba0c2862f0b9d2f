/*
 * Tests which sound source an audio operation starts, and how muting, a missing source and the
 * manager's lifetime change that. The fixture builds a manager, assigns a source to each listed
 * field through the manager's own field description, and keeps the same sources by name. A test
 * then calls operations and asks Playing which names are sounding. The gold tests reach the
 * manager indirectly, through PlayeData.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/GameFixture.h"
#include "platform/log/Log.h"

namespace {

// These names must match the described field names exactly, including case, as in increaseAudio.
// Playing reports in this order.
const char* const SourceFields[] = {"GameWinAudio",  "ButAudio",      "RestartAudio", "GamePlayAudio",
                                    "FailAudio",     "BgAudio",       "GetGunAudio",  "GetGoldAudio",
                                    "increaseAudio", "CelebrateAudio"};

// Fills handle fields by name the way scene templates do, so a misnamed field shows here.
class AssignByName : public FieldVisitor {
public:
    explicit AssignByName(std::map<std::string, AudioSource*> sources) : _sources(std::move(sources)) {}
    // Described fields without an entry in the map are passed over. A matched name is erased once
    // assigned, so whatever remains at the end was never described. A failed ASSERT returns from
    // Visit at once, which leaves the name in the map and keeps the write below from running.
    void Visit(const Field& field) override {
        auto found = _sources.find(field.name);
        if (found == _sources.end()) return;
        ASSERT_EQ(field.kind, FieldKind::ObjectRef) << field.name;
        ASSERT_TRUE(field.refAccepts(found->second)) << field.name << " does not take an AudioSource";
        // field.value is untyped, so this cast is valid only because the kind was checked above.
        RefAccess::Assign(*static_cast<RefBase*>(field.value), found->second);
        _sources.erase(found);
    }
    const std::map<std::string, AudioSource*>& Unassigned() const { return _sources; }

private:
    std::map<std::string, AudioSource*> _sources;
};

class Audio : public GameFixture {
protected:
    Audio() { manager = &MakeManager(); }

    AudioManager& MakeManager() {
        std::map<std::string, AudioSource*> byField;
        // Two maps are filled because the visitor empties its own copy while the fixture needs the
        // full set for later checks.
        for (const char* field : SourceFields) sources[field] = byField[field] = &Source(field);
        sources["BgAudio"]->loop = true;
        auto& audio = Create("AudioManager").AddComponent<AudioManager>();
        AssignByName assign(byField);
        audio.Describe(assign);
        // The streamed message is evaluated only when the expectation fails, so begin() is never
        // dereferenced on an empty map.
        EXPECT_TRUE(assign.Unassigned().empty()) << assign.Unassigned().begin()->first << " is not described";
        return audio;
    }

    // The fields whose sources are sounding.
    std::vector<std::string> Playing() {
        std::vector<std::string> playing;
        for (const char* field : SourceFields)
            if (sources[field]->IsPlaying()) playing.push_back(field);
        return playing;
    }

    std::map<std::string, AudioSource*> sources;
    AudioManager* manager = nullptr;
};

// The lambdas in the table capture nothing, which is what lets them convert to this plain function
// pointer.
struct Operation {
    const char* name;
    void (*call)(AudioManager&);
    const char* field;  // nullptr: makes no sound
};
// PlayGamePlayAudioClick is expected to stay silent although GamePlayAudio has a source assigned,
// so its null field is a checked result and not a gap in the table.
const Operation Operations[] = {
    {"PlayGameWinAudioClick", [](AudioManager& m) { m.PlayGameWinAudioClick(); }, "GameWinAudio"},
    {"PlayButAudioClick", [](AudioManager& m) { m.PlayButAudioClick(); }, "ButAudio"},
    {"PlayRestartAudioClick", [](AudioManager& m) { m.PlayRestartAudioClick(); }, "RestartAudio"},
    {"PlayGamePlayAudioClick", [](AudioManager& m) { m.PlayGamePlayAudioClick(); }, nullptr},
    {"FailAudioClick", [](AudioManager& m) { m.FailAudioClick(); }, "FailAudio"},
    {"GetGunAudioClick", [](AudioManager& m) { m.GetGunAudioClick(); }, "GetGunAudio"},
    {"GetGoldAudioClick", [](AudioManager& m) { m.GetGoldAudioClick(); }, "GetGoldAudio"},
    {"increaseAudioClick", [](AudioManager& m) { m.increaseAudioClick(); }, "increaseAudio"},
    {"CelebrateAudioClick", [](AudioManager& m) { m.CelebrateAudioClick(); }, "CelebrateAudio"},
    {"BgAudioClick", [](AudioManager& m) { m.BgAudioClick(); }, "BgAudio"},
};

}  // namespace

TEST_F(Audio, EachOperationPlaysOnlyItsSource) {
    for (const Operation& op : Operations) {
        // Every source is stopped first, so a sound left by the previous operation cannot be taken
        // for this one's.
        for (auto& [field, source] : sources) source->Stop();
        op.call(*manager);
        std::vector<std::string> expected;
        if (op.field) expected.push_back(op.field);
        EXPECT_EQ(Playing(), expected) << op.name;
    }
}

TEST_F(Audio, MutedOperationsMakeNoSound) {
    manager->IsCloseAudio = true;
    for (const Operation& op : Operations) op.call(*manager);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(Audio, MutingStopsTheMusicAndUnmutingRestartsIt) {
    manager->BgAudioClick();
    // Moves playback well past the start, so the zero position checked at the end can only mean a
    // restart.
    Frames(10);
    EXPECT_GT(sources["BgAudio"]->Time(), 0.1f);
    manager->PlayButAudioClick();
    manager->IsCloseAudio = true;
    // BgAudioClick applies the mute flag to the music: it stops the source when the flag is set
    // and starts it from the beginning when the flag is clear.
    manager->BgAudioClick();
    EXPECT_FALSE(sources["BgAudio"]->IsPlaying());
    EXPECT_TRUE(sources["ButAudio"]->IsPlaying()) << "only the music is stopped";
    Frames(3);
    manager->IsCloseAudio = false;
    manager->BgAudioClick();
    EXPECT_TRUE(sources["BgAudio"]->IsPlaying());
    EXPECT_FLOAT_EQ(sources["BgAudio"]->Time(), 0) << "the music starts over";
}

TEST_F(Audio, PlayingASoundingSoundRestartsIt) {
    manager->FailAudioClick();
    Frames(10);
    ASSERT_GT(sources["FailAudio"]->Time(), 0.1f);
    manager->FailAudioClick();
    EXPECT_TRUE(sources["FailAudio"]->IsPlaying());
    // No frame runs between the call and this check, so a restarted sound reads exactly 0.
    EXPECT_FLOAT_EQ(sources["FailAudio"]->Time(), 0);
}

TEST_F(Audio, MissingSourceIsReportedOnceAndPlaysNothing) {
    manager->GetGunAudio = nullptr;
    LogCapture capture;
    manager->GetGunAudioClick();
    manager->GetGunAudioClick();
    std::string text = capture.Text();
    size_t first = text.find("GetGunAudio has no sound source");
    EXPECT_NE(first, std::string::npos) << text;
    // Two calls must leave a single mention, so the search resumes just after the first. If there
    // was none, npos + 1 wraps to 0 and the whole text is searched.
    EXPECT_EQ(text.find("GetGunAudio", first + 1), std::string::npos) << text;
    EXPECT_TRUE(Playing().empty());
}

TEST_F(Audio, FirstManagerIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(AudioManager::Instance(), manager);
    Create("Second").AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), manager) << "a second manager does not take over";
    DestroyImmediate(manager->GetGameObject());
    // The second manager is still alive here, yet it is not promoted. Only a manager added after
    // the instance is gone takes its place, as the third one does.
    EXPECT_EQ(AudioManager::Instance(), nullptr) << "a destroyed manager is none";
    auto& third = Create("Third").AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), &third);
}

TEST_F(Audio, GoldSoundPlaysOnlyForGains) {
    struct Case {
        int type;
        bool muted;
        bool sounds;
    };
    // Only type 0 sounds, and only while unmuted.
    const Case cases[] = {{0, false, true}, {1, false, false}, {2, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        sources["GetGoldAudio"]->Stop();
        manager->IsCloseAudio = c.muted;
        // The amounts differ by type: 100, 101, 102, then 100 again for the muted case. The stored
        // value therefore changes on each pass, which shows that gold is saved even when no sound
        // is made.
        PlayeData::SetGold(100 + c.type, c.type);
        EXPECT_EQ(PlayeData::GetGold(), 100 + c.type) << "type " << c.type;
        EXPECT_EQ(sources["GetGoldAudio"]->IsPlaying(), c.sounds)
            << "type " << c.type << (c.muted ? " muted" : "");
        EXPECT_EQ(Playing().size(), c.sounds ? 1u : 0u) << "type " << c.type;
    }
}

TEST_F(Audio, GoldIsStoredWithoutAManager) {
    DestroyImmediate(manager->GetGameObject());
    PlayeData::SetGold(40, 0);
    EXPECT_EQ(PlayeData::GetGold(), 40);
}
