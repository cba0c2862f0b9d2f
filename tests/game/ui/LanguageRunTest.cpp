#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/RunFolder.h"

namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Code points of the CJK scripts and their punctuation and full-width forms.
bool HasCjk(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + size_t(k) < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + size_t(k)]) & 0x3F);
        if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
            (c >= 0x20000 && c <= 0x2FFFF))
            return true;
        i += size_t(length);
    }
    return false;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// From launch: the splash, the home screen, the settings panel and the skins page, then
// level 1 played to its win screen (it needs no steering) at three times the speed. The
// dump at the end lists every text the run drew.
const char* const Script =
    "wait 7\n"
    "click SetBut\nwait 1\nclick CloseButton\nwait 1\n"
    "click SKINS\nwait 1\nclick SkinCloseBut\nwait 1\n"
    "click StartGameBut\ntimescale 3\nwait 25\ntimescale 1\nwait 1\n"
    "dump DUMP\n";

struct Drawn {
    std::vector<std::string> ui, world;
    std::vector<std::string> panels;
    bool truncated = true;
};

Drawn PlayAndList(const std::string& lang, RunFolder& folder) {
    std::string dumpFile = folder.path + "/dump.json";
    std::string script = Script;
    script.replace(script.find("DUMP"), 4, dumpFile);
    // The home screen has a skins button for each language.
    script.replace(script.find("SKINS"), 5, lang == "zh" ? "Cn_SkinBut" : "En_SkinBut");
    std::ofstream(folder.path + "/script.txt") << script;
    std::string command = "env -u VELKARN_ASSETS timeout 300 " + Quoted(VELKARN_BINARY) +
                          " --headless --lang " + lang + " --host success --script " +
                          Quoted(folder.path + "/script.txt") + " --data-dir " +
                          Quoted(folder.path + "/data") + " > " + Quoted(folder.path + "/out.txt") + " 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadFile(folder.path + "/out.txt");
    nlohmann::json dump = nlohmann::json::parse(ReadFile(dumpFile), nullptr, false);
    Drawn drawn;
    if (!dump.is_object() || !dump["texts"].is_object()) {
        ADD_FAILURE() << "no texts section in the dump\n" << ReadFile(folder.path + "/out.txt");
        return drawn;
    }
    drawn.ui = dump["texts"]["ui"].get<std::vector<std::string>>();
    drawn.world = dump["texts"]["world"].get<std::vector<std::string>>();
    drawn.truncated = dump["texts"]["truncated"].get<bool>();
    drawn.panels = dump["panels"].get<std::vector<std::string>>();
    return drawn;
}

}  // namespace

// The game has no names of the player's own (no nicknames, no typed text), so an English
// run shows no CJK text at all.
TEST(LanguageRun, AnEnglishRunDrawsNoChineseAndAChineseRunStillDoes) {
    struct Case {
        const char* lang;
        std::vector<const char*> mustShow;  // proof that the list holds what the screens drew
    };
    const Case cases[] = {
        {"en",
         {"Stickmen charge and shoot", "Loading…", "START", "Settings", "Vibration", "Skins",
          "Level complete"}},
        {"zh", {"火柴人 冲锋射击", "加载中…", "开始游戏", "设置", "振动", "皮肤", "关卡完成"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("--lang ") + c.lang);
        RunFolder folder;
        ASSERT_FALSE(folder.path.empty());
        Drawn drawn = PlayAndList(c.lang, folder);
        EXPECT_TRUE(Has(drawn.panels, "WinPanel")) << "the run reached its win screen";
        EXPECT_FALSE(drawn.truncated);
        EXPECT_FALSE(drawn.world.empty()) << "the gates' numbers and the hit labels";
        for (const char* text : c.mustShow) EXPECT_TRUE(Has(drawn.ui, text)) << text;
        std::vector<std::string> cjk;
        for (const auto* list : {&drawn.ui, &drawn.world})
            for (const std::string& text : *list)
                if (HasCjk(text)) cjk.push_back(text);
        if (std::string(c.lang) == "en") {
            EXPECT_TRUE(cjk.empty()) << "Chinese in the English run: " << nlohmann::json(cjk).dump();
        } else {
            EXPECT_GE(cjk.size(), c.mustShow.size()) << "the Chinese run keeps its Chinese texts";
        }
    }
}
