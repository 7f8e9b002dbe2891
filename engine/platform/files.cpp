/*
 * Reads, replaces and deletes files through POSIX calls and std::filesystem, turning system errors
 * into return values. Both readers share one template that gathers chunks until the end of the
 * file. A write has a fixed order: leftovers are cleared, a temporary file is filled, synced and
 * closed, then it is renamed over the target and the folder is synced. That order is what keeps
 * the old content whole until the new content is on the disk.
 */
#include "engine/platform/files.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fl::files {
namespace {

namespace fs = std::filesystem;

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/". Without the case for slash 0 the
// root would come out as an empty text, which open() cannot use.
std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write() may take fewer bytes than it was offered, so the pointer and the count move on by what
// it took until nothing is left. A signal that interrupts it only causes another try. With size 0
// the answer is true at once.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a power cut (best effort: some file
// systems refuse to sync a folder).
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Works for both the vector and the string because each can insert a range at its end. An empty
// file gives an empty buffer, not nullopt, and an error halfway discards what was read so far.
template <typename Buffer>
std::optional<Buffer> readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) log::warn("files: cannot open {}: {}", path, std::strerror(errno));
        return std::nullopt;
    }
    Buffer out;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            log::warn("files: cannot read {}: {}", path, std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return out;
}

// A write's temporary file is "<name>.tmp-<process id>-" and the six letters
// mkstemp adds, so that one left by a process that is gone (a killed run) can
// be told from one another writer is filling at this moment.
std::string temporaryPrefix(const std::string& name) { return name + ".tmp-"; }

// Removes the temporary files of `path` whose writers are gone.
void removeUnfinishedWrites(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = temporaryPrefix(target.filename().string());
    std::error_code ec;
    fs::path folder = target.parent_path();
    // A bare file name has no parent path, and an empty path cannot be listed.
    if (folder.empty()) folder = ".";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const char* digits = name.c_str() + prefix.size();
        char* after = nullptr;
        errno = 0;
        const long pid = std::strtol(digits, &after, 10);
        // For the target "save.dat", the name "save.dat.tmp-4711-Ab3xYz" passes with pid 4711 and
        // six characters after the dash. A name of another shape is left alone, as it may not come
        // from writeBytes(). Zero and negative numbers must not reach kill(), where they stand for
        // groups of processes.
        if (errno != 0 || after == digits || pid <= 0 || *after != '-' || std::strlen(after + 1) != 6) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH proves
        // that it is gone; EPERM, for example, means that it runs under another user.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its writer lives
        std::error_code removed;
        if (it->is_regular_file(removed)) fs::remove(it->path(), removed);
    }
}

}  // namespace

bool exists(const std::string& path) {
    // stat() follows links, so a link to nothing counts as missing, while a folder counts as
    // existing.
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path) {
    return readWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> readText(const std::string& path) { return readWhole<std::string>(path); }

bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty() || path.back() == '/') {
        log::error("files: cannot write to '{}': not a file name", path);
        return false;
    }
    removeUnfinishedWrites(path);
    // The temporary file has to lie in the target's own folder, since rename() cannot cross file
    // systems.
    std::string temp = temporaryPrefix(path) + std::to_string(::getpid()) + "-XXXXXX";
    // mkstemp() writes the chosen letters over the X's in temp, which from here on holds the real
    // name. It also creates the file for its owner alone, hence the change of mode below.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log::error("files: cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    // The sync must come before the rename; otherwise a power cut could leave the new name
    // pointing at content that never reached the disk.
    const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close() may change errno, so the reason for a failed write is kept before it runs.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        log::error("files: cannot write {}: {}", path, std::strerror(written ? errno : savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        log::error("files: cannot replace {}: {}", path, std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(parentOf(path));
    return true;
}

bool writeText(const std::string& path, std::string_view text) {
    return writeBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool makeFolders(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // What counts is whether a folder is there now: create_directories() also returns false when
    // it had nothing to create.
    if (fs::is_directory(path, ec)) return true;
    log::error("files: cannot create folder {}: {}", path, ec ? ec.message() : "a file is in the way");
    return false;
}

int deleteFilesUnder(const std::string& folder, std::string_view keepSuffix) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    int deleted = 0;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        log::warn("files: cannot list {}: {}", folder, ec.message());
        return 0;
    }
    for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) {
            log::warn("files: cannot list below {}: {}", folder, ec.message());
            break;
        }
        // Links are removed as links; linked folders are never entered.
        if (it->is_directory(ec) && !it->is_symlink(ec)) continue;
        const std::string name = it->path().filename().string();
        // Every name ends with an empty suffix, so without the first test an empty keepSuffix
        // would keep all files.
        if (!keepSuffix.empty() && name.ends_with(keepSuffix)) continue;
        if (fs::remove(it->path(), ec)) {
            ++deleted;
        } else {
            log::warn("files: cannot delete {}: {}", it->path().string(), ec.message());
        }
    }
    return deleted;
}

}  // namespace fl::files
