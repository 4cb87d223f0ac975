// Reading a whole file, and replacing one so that a crash never leaves half a save.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace lanyu {

std::optional<std::string> read_whole_file(const std::filesystem::path& path);

// The system calls a file is written with, one at a time, so that a test can make any
// one of them fail, or stop the program there, and see what is left on the disk.
// Each returns what the system call of its name returns.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int make_temporary(std::string& name_pattern); // mkstemp: the name's XXXXXX filled
    virtual ssize_t write(int fd, const char* data, std::size_t size);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int remove(const char* path);
    virtual int sync_folder(const char* folder);
};

FileCalls& system_file_calls();

// Writes a temporary file in the target's folder, flushes it to the disk and renames it
// over the target, so the target holds either its old or its new contents, never a mix.
// Returns false (and leaves the target untouched) when any step fails. Temporary files
// of this target that a crash left behind are removed first.
bool write_file_atomically(const std::filesystem::path& path, std::string_view contents,
                           FileCalls& calls = system_file_calls());

// Whether a file's name is that of a temporary file written for `target`: "." + its
// name + "." and six characters.
bool is_temporary_for(const std::filesystem::path& file, const std::filesystem::path& target);

} // namespace lanyu
