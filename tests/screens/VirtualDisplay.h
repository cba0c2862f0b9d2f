#pragma once
#include <sys/types.h>

#include <string>

namespace screentest {

// A virtual X server (Xvfb) of the test's own, so a windowed run draws the same picture on
// any machine, with or without a desktop. The server picks a free display number itself;
// Name() gives it as DISPLAY wants it (":3"). The server is stopped when this goes.
//
//   std::string server = VirtualDisplay::FindServer();
//   if (server.empty()) GTEST_SKIP() << "...";
//   VirtualDisplay display(server);
//   ASSERT_TRUE(display.Error().empty()) << display.Error();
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

}  // namespace screentest
