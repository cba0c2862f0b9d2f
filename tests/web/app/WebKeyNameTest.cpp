#include <gtest/gtest.h>

#include <string>

#include "platform/app/detail/KeyNames.h"
#include "platform/app/html5/detail/WebKeyName.h"

// The page's keys reach the game by the desktop's names, so a script's `key Space` and a
// player's space bar are one key; keys the game has no name for are left out.
TEST(WebKeyName, BrowserKeysGetTheDesktopsNames) {
    const std::pair<const char*, const char*> cases[] = {{"a", "A"},
                                                         {"Z", "Z"},
                                                         {"7", "7"},
                                                         {" ", "Space"},
                                                         {"ArrowLeft", "Left"},
                                                         {"ArrowRight", "Right"},
                                                         {"ArrowUp", "Up"},
                                                         {"ArrowDown", "Down"},
                                                         {"Enter", "Return"},
                                                         {"Escape", "Escape"},
                                                         {"Esc", "Escape"},
                                                         {"Backspace", "Backspace"},
                                                         {"PageDown", "PageDown"},
                                                         {"F1", "F1"},
                                                         {"F12", "F12"},
                                                         {"F13", ""},
                                                         {"F0", ""},
                                                         {"Shift", ""},
                                                         {"!", ""},
                                                         {"é", ""},
                                                         {"Dead", ""},
                                                         {"", ""}};
    for (const auto& [dom, name] : cases) EXPECT_EQ(detail::WebKeyName(dom), name) << "key \"" << dom << "\"";
}

// Every name the page gives is one a script may press and the desktop's window gives.
TEST(WebKeyName, EveryNameGivenIsAScriptKey) {
    std::string dom(1, '\0');
    for (int c = 32; c < 127; ++c) {
        dom[0] = char(c);
        std::string name = detail::WebKeyName(dom);
        if (!name.empty()) EXPECT_TRUE(detail::IsKeyName(name)) << name;
    }
    for (const char* dom : {"ArrowLeft", "Enter", "Escape", "Tab", "Delete", "Insert", "Home", "End",
                            "PageUp", "F5", "F10", "F11", "F12", "F13", "F19", "F20"}) {
        std::string name = detail::WebKeyName(dom);
        if (!name.empty()) EXPECT_TRUE(detail::IsKeyName(name)) << name;
    }
}
