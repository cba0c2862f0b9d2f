#include <gtest/gtest.h>

#include <string>

#include "platform/net/UrlPathSegment.h"

TEST(UrlPathSegment, KeepsUnreservedBytesAndEncodesEveryOtherOne) {
    struct Case {
        std::string text;
        const char* segment;
    };
    const Case cases[] = {
        {"velkarn", "velkarn"},
        {"com.Dunmar.run_2-b~", "com.Dunmar.run_2-b~"},
        {"", ""},
        {"a b/c?d#e", "a%20b%2Fc%3Fd%23e"},
        {"50%+x&y=z", "50%25%2Bx%26y%3Dz"},  // a "%" already there is data, not an escape
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"...", "..."},  // only the two step names mean a step along the path
        {"跑", "%E8%B7%91"},
        {std::string("a\0b", 3), "a%00b"},
        {"\x7f\xff", "%7F%FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UrlPathSegment(c.text), c.segment);
    }
}
