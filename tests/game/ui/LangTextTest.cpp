/*
 * Checks how labels pick between a Chinese and an English string and how numbered placeholders are
 * filled. Two sources of language are kept apart: LangText and LanguageText go by the device
 * language, CnTransfer by GameManger::isChineseVersionID. The tests set these before waking a
 * label, because the first choice is made when its object becomes active. After that, UpdateText
 * chooses again on each call, while CnTransfer chooses once more before its first frame and then
 * keeps its text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManger.h"
#include "game/GameFixture.h"
#include "platform/app/Device.h"
#include "platform/ui/UI.h"
#include "ui/CnTransfer.h"
#include "ui/LangText.h"
#include "ui/LanguageText.h"

namespace {

class LanguageLabels : public GameFixture {
protected:
    // Both settings are static and outlive the fixture, so without this a later test in the same
    // process would start in the language left here.
    ~LanguageLabels() override {
        Device::Reset();
        GameManger::isChineseVersionID = 0;
    }

    static void DeviceLanguage(const std::string& code) {
        Device::Configure(code, true, "velkarn", std::nullopt);
    }

    // A label with its text made first, as the templates have it, then the chooser.
    template <typename Label>
    Label& MakeLabel(const std::string& chinese, const std::string& english) {
        GameObject& object = Create("Label");
        // Inactive while it is put together: a label that woke on being added would choose before
        // its two strings are set.
        object.SetActive(false);
        object.AddComponent<RectTransform>();
        text = &object.AddComponent<Text>();
        auto& label = object.AddComponent<Label>();
        label.ChineseStr = chinese;
        label.EnglishStr = english;
        object.SetActive(true);
        return label;
    }

    // The Text of the label made last; each MakeLabel call moves it, so check one label before
    // making the next.
    Text* text = nullptr;
};

}  // namespace

TEST_F(LanguageLabels, LangTextAndLanguageTextFollowTheDeviceLanguage) {
    struct Case {
        const char* device;
        bool chinese;
    };
    const Case cases[] = {{"zh", true}, {"zh-Hant", true}, {"en", false}, {"fr", false}};
    for (const Case& c : cases) {
        DeviceLanguage(c.device);
        // Set against the device on purpose: on "zh" it is 0, the English choice, so a label that
        // read it would show "Start" and fail.
        GameManger::isChineseVersionID = c.chinese ? 0 : 1;  // the game's own choice plays no part
        const char* expected = c.chinese ? "开始" : "Start";
        MakeLabel<LangText>("开始", "Start");
        EXPECT_EQ(text->text, expected) << "LangText on " << c.device;
        LanguageText& second = MakeLabel<LanguageText>("开始", "Start");
        EXPECT_EQ(text->text, expected) << "LanguageText on " << c.device;
        second.UpdateText({});
        EXPECT_EQ(text->text, expected) << "UpdateText on " << c.device;
    }
}

TEST_F(LanguageLabels, UpdateTextChoosesAgainEachTimeAndFillsNumberedPlaceholders) {
    DeviceLanguage("en");
    LangText& label = MakeLabel<LangText>("第{0}关 {1}金币", "Level {0}: {1} gold");
    label.UpdateText({"3", "120"});
    EXPECT_EQ(text->text, "Level 3: 120 gold");
    DeviceLanguage("zh");
    label.UpdateText({"4", "90"});
    EXPECT_EQ(text->text, "第4关 90金币");
}

TEST_F(LanguageLabels, CompositeFormatting) {
    struct Case {
        const char* format;
        std::vector<std::string> values;
        const char* expected;
    };
    // Doubled braces stand for one literal brace, so in "{{0}} is {0}" only the last group takes
    // "v". An index past the values, a group without a number and an unclosed brace stay as
    // written.
    const Case cases[] = {
        {"{0}", {"7"}, "7"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}{0}", {"x"}, "xxx"},
        {"x{0:N0}y{1,5}z", {"1", "2"}, "x1y2z"},  // widths and formats are not ours to apply
        {"{{0}} is {0}", {"v"}, "{0} is v"},
        {"}} and {{", {}, "} and {"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"{x} {} {0", {"a"}, "{x} {} {0"},
        {"", {"a"}, ""},
        {"金币{0}个", {"30"}, "金币30个"},
    };
    for (const Case& c : cases) EXPECT_EQ(LangText::Format(c.format, c.values), c.expected) << c.format;
}

TEST_F(LanguageLabels, CnTransferFollowsTheGamesChoiceNotTheDevice) {
    struct Case {
        const char* device;
        int choice;
        const char* expected;
    };
    // The middle two rows set device and choice against each other, so following the device would
    // fail there.
    const Case cases[] = {{"zh", 1, "金币"}, {"en", 1, "金币"}, {"zh-Hant", 0, "Gold"}, {"en", 0, "Gold"}};
    for (const Case& c : cases) {
        DeviceLanguage(c.device);
        GameManger::isChineseVersionID = c.choice;
        // As a template makes it: the placeholder text and the fields are in before it wakes.
        GameObject& object = Create("Label");
        object.SetActive(false);
        object.AddComponent<RectTransform>();
        Text& label = object.AddComponent<Text>();
        label.text = "金币 Gold";
        auto& transfer = object.AddComponent<CnTransfer>();
        transfer.CnText = "金币";
        transfer.EnText = "Gold";
        object.SetActive(true);
        EXPECT_EQ(label.text, c.expected) << "the frame it is made in already shows the language";
        Frames(1);
        EXPECT_EQ(label.text, c.expected) << c.device << ", choice " << c.choice;
        // Flips the choice once a frame has run; the label must keep the text it already has.
        GameManger::isChineseVersionID = 1 - c.choice;
        Frames(1);
        EXPECT_EQ(label.text, c.expected) << "chosen before the first frame, not every frame";
    }
}

TEST_F(LanguageLabels, CnTransferChoosesAgainBeforeTheFirstFrameAndServesWorldSigns) {
    // Made before the game controller has looked at the device, then the choice arrives.
    GameManger::isChineseVersionID = 0;
    GameObject& object = Create("Sign");
    object.SetActive(false);
    WorldText& sign = object.AddComponent<WorldText>();
    sign.SetText("射击");
    auto& transfer = object.AddComponent<CnTransfer>();
    transfer.CnText = "射击";
    transfer.EnText = "SHOOT";
    object.SetActive(true);
    EXPECT_EQ(sign.GetText(), "SHOOT");
    // No frame has run since waking, so this change still counts, unlike one made after the first
    // frame.
    GameManger::isChineseVersionID = 1;
    Frames(1);
    EXPECT_EQ(sign.GetText(), "射击");
}
