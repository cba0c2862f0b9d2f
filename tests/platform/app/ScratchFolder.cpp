/*
 * Makes a uniquely named temporary folder on construction, writes and reads raw bytes inside it,
 * and deletes the whole tree on destruction.
 */
#include "platform/app/ScratchFolder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace apptest {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velkarn-app-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the path is stored only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder under /tmp");
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& text) const {
    std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

std::string ScratchFolder::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace apptest
