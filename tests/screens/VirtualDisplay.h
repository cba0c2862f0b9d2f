#pragma once
#include <gtest/gtest.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace screentest {

// A virtual X server (Xvfb) of the test's own, so a windowed run draws the same picture on
// any machine, with or without a desktop. The server picks a free display number itself;
// Name() gives it as DISPLAY wants it (":3"). The server is stopped when this goes.
//
//   std::optional<VirtualDisplay> display;
//   StartDisplay(display);
//   if (HasFatalFailure() || IsSkipped()) return;
class VirtualDisplay {
public:
    // The Xvfb program found on PATH, or "" when it is not installed.
    static std::string FindServer();

    // Starts `server` and waits up to 10 s for it to report its display; when it does not,
    // Name() is "" and Error() says what went wrong.
    explicit VirtualDisplay(const std::string& server);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Error() const { return _error; }

private:
    std::string ReadDisplayNumber(int from);
    void Stop();

    pid_t _pid = -1;
    std::string _name;
    std::string _error;
};

// Starts a display of the test's own into `display`, or skips the test where Xvfb is
// missing and fails it where the server does not start. The caller returns when
// `HasFatalFailure() || IsSkipped()`.
inline void StartDisplay(std::optional<VirtualDisplay>& display) {
    std::string server = VirtualDisplay::FindServer();
    if (server.empty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it): the game's windows need an X "
                        "display to be photographed";
    display.emplace(server);
    ASSERT_TRUE(display->Error().empty()) << display->Error();
}

}  // namespace screentest
