/*
 * Reads whole files, and replaces a file by writing a temporary sibling, flushing it to the disk
 * and renaming it over the target. Every system call of a write goes through a FileCalls object,
 * whose default instance forwards each call to the POSIX or C function it wraps, so a test can
 * pass its own. write_file_atomically first clears this target's leftover temporaries, then
 * creates a new one with mkstemp, writes, syncs and closes it, renames it into place and finally
 * syncs the folder. Host's file methods only forward to these functions with the system calls.
 */
#include "util/files.h"

#include "host.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace lanyu {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt; an empty file gives an empty string, since
    // copying nothing does not set badbit on the input stream.
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // Taking str() from an rvalue stream moves the buffer out instead of copying it.
    return std::move(buffer).str();
}

int FileCalls::make_temporary(std::string& name_pattern) {
    // mkstemp rewrites the trailing XXXXXX of the pattern in place, so after the call the caller's
    // string holds the name of the file it created.
    return ::mkstemp(name_pattern.data());
}

ssize_t FileCalls::write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileCalls::sync(int fd) {
    return ::fsync(fd);
}

int FileCalls::close(int fd) {
    return ::close(fd);
}

int FileCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileCalls::remove(const char* path) {
    return ::unlink(path);
}

int FileCalls::sync_folder(const char* folder) {
    // The folder is opened read-only only to get a descriptor that fsync can flush.
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return -1;
    const int synced = ::fsync(fd);
    ::close(fd);
    return synced;
}

FileCalls& system_file_calls() {
    // A function-local static gives one shared instance, built on first use.
    static FileCalls calls;
    return calls;
}

namespace {

constexpr std::string_view temporary_suffix = ".XXXXXX";

bool write_all(FileCalls& calls, int fd, std::string_view contents) {
    while (!contents.empty()) {
        // A partial write just moves past the bytes accepted: 10 of 25 bytes written leaves 15 to
        // send on the next turn.
        const ssize_t written = calls.write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A write interrupted by a signal before sending anything fails with EINTR and is
            // simply tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes no bytes of a non-empty buffer would loop forever, so it counts as a
        // failure.
        if (written == 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A program killed while writing leaves its temporary file; the next write of the same
// target clears them away.
void remove_leftovers(FileCalls& calls, const std::filesystem::path& folder,
                      const std::filesystem::path& target) {
    // Errors go into the error_code instead of throwing, so a folder that cannot be listed just
    // ends the walk early.
    std::error_code error;
    // Matching names are collected first and removed after the walk, so the folder does not change
    // while it is being iterated.
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (is_temporary_for(it->path(), target)) leftovers.push_back(it->path());
    for (const auto& leftover : leftovers) calls.remove(leftover.c_str());
}

} // namespace

bool is_temporary_for(const std::filesystem::path& file, const std::filesystem::path& target) {
    const std::string name = file.filename().string();
    const std::string stem = "." + target.filename().string() + ".";
    // For target "save.dat" the stem is ".save.dat." (10 characters) and a match has exactly 16:
    // the stem plus six for XXXXXX, the suffix's seven less the dot the stem already ends with.
    return name.size() == stem.size() + temporary_suffix.size() - 1 && name.starts_with(stem);
}

bool write_file_atomically(const std::filesystem::path& path, std::string_view contents,
                           FileCalls& calls) {
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent path; the current folder is used so that listing, the
    // temporary's path and the folder sync all have a folder.
    if (folder.empty()) folder = ".";
    remove_leftovers(calls, folder, path);
    std::string temporary =
        (folder / ("." + path.filename().string() + std::string(temporary_suffix))).string();
    const int fd = calls.make_temporary(temporary);
    if (fd < 0) return false;
    // Sync runs only after a complete write.
    bool ok = write_all(calls, fd, contents) && calls.sync(fd) == 0;
    // The close comes before `ok` in the expression so it is not skipped by short-circuiting: the
    // descriptor is closed on every path.
    ok = (calls.close(fd) == 0) && ok;
    if (ok) ok = calls.rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        // On any failure the temporary is deleted; the target is untouched because the rename is
        // the only step that changes it.
        calls.remove(temporary.c_str());
        return false;
    }
    // Make the rename itself durable. The new file is in place already: a folder that
    // cannot be flushed does not undo the save.
    calls.sync_folder(folder.c_str());
    return true;
}

std::optional<std::string> Host::read_file(const std::filesystem::path& path) {
    return read_whole_file(path);
}

bool Host::write_file(const std::filesystem::path& path, std::string_view contents) {
    return write_file_atomically(path, contents);
}

} // namespace lanyu
