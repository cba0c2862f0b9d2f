/*
 * Checks ParseHttpUrl through two tables: URLs it must split into host, port and target, and URLs
 * it must refuse with a message that names the reason. Each case starts with an empty error
 * string, so a message cannot carry over from the one before.
 */
#include <gtest/gtest.h>

#include "platform/net/detail/HttpUrl.h"

TEST(HttpUrl, PlainHttpUrlsSplitIntoHostPortAndTarget) {
    struct Case {
        const char* url;
        const char* host;
        int port;
        const char* target;
    };
    // The expected values fix the defaults: port 80 when none is given, "/" for a missing path,
    // and "/?q" when a query follows the host directly. The fragment is dropped, the brackets of
    // an IPv6 host are removed, and escapes such as %20 stay encoded.
    const Case cases[] = {
        {"http://127.0.0.1:8080/Byte/class/app/OpenInfo.php", "127.0.0.1", 8080,
         "/Byte/class/app/OpenInfo.php"},
        {"http://plans.example/flag.php?x=1&y=2", "plans.example", 80, "/flag.php?x=1&y=2"},
        {"HTTP://Host-1.example", "Host-1.example", 80, "/"},
        {"http://host:65535?q", "host", 65535, "/?q"},
        {"http://host/a%20b#part", "host", 80, "/a%20b"},
        {"http://[::1]:9000/x", "::1", 9000, "/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        auto url = detail::ParseHttpUrl(c.url, error);
        ASSERT_TRUE(url.has_value()) << error;
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
    }
}

TEST(HttpUrl, AnythingElseIsRefusedInWords) {
    struct Case {
        const char* url;
        const char* words;
    };
    // Only a fragment of each message is compared, so the wording around it may change. Ports 0
    // and 70000 lie outside 1 to 65535, and 80x must not be read as 80.
    const Case cases[] = {
        {"https://host/plan", "https is not supported"},
        {"ftp://host/plan", "only http:// is supported"},
        {"host/plan", "does not start with http://"},
        {"", "does not start with http://"},
        {"http://", "host name is missing"},
        {"http:///plan", "host name is missing"},
        {"http://ho st/plan", "percent-encoded"},
        {"http://host/a b", "percent-encoded"},
        {"http://host/\xe8\xae\xa1", "percent-encoded"},
        {"http://user@host/", "user names"},
        {"http://host:/x", "port"},
        {"http://host:0/x", "port"},
        {"http://host:70000/x", "port"},
        {"http://host:80x/x", "port"},
        {"http://[::1/x", "host name is missing"},
        {"http://ho$t/", "host name is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        EXPECT_FALSE(detail::ParseHttpUrl(c.url, error).has_value());
        EXPECT_NE(error.find(c.words), std::string::npos) << "error was: " << error;
    }
}
