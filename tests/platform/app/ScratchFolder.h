#pragma once
#include <filesystem>
#include <string>

namespace apptest {

// A fresh folder under /tmp for one test, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }
    // Writes a file (parents made) and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;
    // The file's bytes, or "" when it cannot be read.
    static std::string Read(const std::string& path);

private:
    std::filesystem::path _path;
};

}  // namespace apptest
