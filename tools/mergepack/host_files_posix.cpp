/*
 * Implements the host file operations with POSIX calls and Linux's statx. Stamps pass through
 * UnixTime in both directions, between the container's RecordTime and the kernel's seconds and
 * nanoseconds. Creating a carried file runs in a fixed order: open exclusively, write, set the
 * stamps, close, and unlink if a step after the open fails. DescriptorOwner closes descriptors on
 * the paths that do not close them by hand, and error text comes from errno, so it is made before
 * any clean-up.
 */
#include "host_files.h"
#include "printable_name.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace plugsetup;

namespace {

struct DescriptorOwner {
    int fd = -1;
    ~DescriptorOwner()
    {
        if (fd >= 0)
            close(fd);
    }
    // Closes now; false when the system reports a failure on close.
    bool Close()
    {
        // The descriptor is forgotten even if close fails, so the destructor cannot close a number
        // that may by then belong to another file.
        const int result = close(fd);
        fd = -1;
        return result == 0;
    }
};

std::string Failure(const char *what, const std::string &path)
{
    return std::string(what) + " " + QuotedName(path) + ": " + strerror(errno);
}

RecordTime FromTimestamp(const struct statx_timestamp &stamp)
{
    return RecordTimeFromUnix({stamp.tv_sec, stamp.tv_nsec});
}

struct timespec ToTimespec(RecordTime time)
{
    const UnixTime unix = UnixFromRecordTime(time);
    struct timespec stamp;
    stamp.tv_sec = static_cast<time_t>(unix.seconds);
    stamp.tv_nsec = static_cast<long>(unix.nanoseconds);
    return stamp;
}

// write may take fewer bytes than offered, so the loop moves on by what was accepted. An
// interrupted call is repeated; any other error, or a write of nothing, ends it.
bool WriteAll(int fd, const unsigned char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

bool ReadFileTimes(const std::string &path, FileTimes &times, std::string &error)
{
    struct statx info;
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) {
        error = Failure("cannot read the times of", path);
        return false;
    }
    times.lastAccess = FromTimestamp(info.stx_atime);
    times.lastWrite = FromTimestamp(info.stx_mtime);
    // Not every file system records a birth time; stx_mask tells whether stx_btime was really
    // filled in.
    times.creation = (info.stx_mask & STATX_BTIME) ? FromTimestamp(info.stx_btime) : times.lastWrite;
    return true;
}

bool ReadFileSize(const std::string &path, uint64_t &size, std::string &error)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        error = Failure("cannot read the size of", path);
        return false;
    }
    size = static_cast<uint64_t>(info.st_size);
    return true;
}

bool CreateCarriedFile(const std::string &folderPrefix, const std::string &name, const unsigned char *data,
                       size_t size, const FileTimes &times, std::string &error)
{
    const std::string path = folderPrefix + name;
    DescriptorOwner file;
    // O_EXCL with O_CREAT fails on any existing name, a symbolic link included, so the unlink
    // below can only concern a file made here. The umask may narrow 0644.
    file.fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file.fd < 0) {
        error = Failure("cannot create", path);
        return false;
    }
    // Linux cannot set a creation time; access and write times are kept.
    const struct timespec stamps[2] = {ToTimespec(times.lastAccess), ToTimespec(times.lastWrite)};
    // The stamps go on after the data, because writing would move the last-write time again. Close
    // comes last so that its failure counts too.
    if (!WriteAll(file.fd, data, size) || futimens(file.fd, stamps) != 0 || !file.Close()) {
        error = Failure("cannot write", path);
        unlink(path.c_str());
        return false;
    }
    return true;
}

bool MakeTemporaryFile(std::string &path, std::string &error)
{
    const char *folder = getenv("TMPDIR");
    std::string pattern = std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") + "/mergepack-XXXXXX";
    // mkstemp replaces the X's in place, so it needs a writable buffer ending in NUL.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    DescriptorOwner file;
    file.fd = mkstemp(name.data());
    if (file.fd < 0) {
        error = Failure("cannot create a temporary file like", pattern);
        return false;
    }
    // The owner closes the descriptor on return; the empty file stays, and removing it is left to
    // the caller.
    path = name.data();
    return true;
}

bool FolderPrefix(const std::string &folder, std::string &prefix, std::string &error)
{
    if (folder.empty()) {
        error = "no folder given";
        return false;
    }
    // Works on the text alone: "out" under /home/u becomes "/home/u/out/". Parts such as ".." are
    // kept, and the folder need not exist.
    prefix = folder;
    if (prefix[0] != '/') {
        std::vector<char> cwd(4096);
        if (getcwd(cwd.data(), cwd.size()) == nullptr) {
            error = Failure("cannot resolve", folder);
            return false;
        }
        prefix = std::string(cwd.data()) + "/" + folder;
    }
    if (prefix.back() != '/')
        prefix += '/';
    return true;
}

bool EnsureFolder(const std::string &folder, std::string &error)
{
    if (mkdir(folder.c_str(), 0755) == 0)
        return true;
    struct stat info;
    // errno is tested first, before stat can change it. stat follows links, so a link to a folder
    // is accepted as one.
    if (errno == EEXIST && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return true;
    error = Failure("cannot create the folder", folder);
    return false;
}

bool PathExists(const std::string &path)
{
    struct stat info;
    // lstat looks at the link itself, so a dangling link counts as present, just as it would stop
    // CreateCarriedFile.
    return lstat(path.c_str(), &info) == 0;
}

bool CarriedFileExists(const std::string &folderPrefix, const std::string &name)
{
    return PathExists(folderPrefix + name);
}

void RemoveCarriedFile(const std::string &folderPrefix, const std::string &name)
{
    unlink((folderPrefix + name).c_str());
}
