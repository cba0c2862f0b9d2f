#pragma once
#include <string>
#include <vector>

namespace detail {

// Appends the game's statistics events to a JSON-lines file, one object per line:
// {"frame":12,"event":"关卡3","type":"进入","count":1}. Each line is opened, written and
// flushed on its own, so a killed process loses nothing already written and a line cut
// short by one never swallows the next.
class StatisticsLog {
public:
    // `method` is the host call that carries an event (event id, type, optional count).
    void Configure(std::string method, std::string path);
    bool Handles(const std::string& method) const { return !_method.empty() && method == _method; }
    const std::string& Path() const { return _path; }

    // False, with one logged error, when the line could not be written whole.
    bool Append(long long frame, const std::vector<std::string>& args) const;

private:
    std::string _method;
    std::string _path;
};

}  // namespace detail
