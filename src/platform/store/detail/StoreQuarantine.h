#pragma once
#include <chrono>
#include <string>

namespace detail {

// Moves a broken store out of the way without deleting a byte: the file and whichever
// of its -wal, -shm and -journal companions exist are renamed to
// "<name>.corrupt-<stamp>", with "-2", "-3"... appended when any of those names is
// taken, so the group always shares one suffix.
class StoreQuarantine {
public:
    // The new name of `path`, or "" with `error` set; on failure every file is back
    // where it was, so a fresh store never meets an old -wal.
    static std::string MoveAside(const std::string& path, std::chrono::system_clock::time_point now,
                                 std::string& error);
    // "20261223T101500", in UTC.
    static std::string Stamp(std::chrono::system_clock::time_point time);
};

}  // namespace detail
