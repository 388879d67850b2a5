/*
 * Implements the file operations with POSIX calls on a descriptor, where -1 means closed. Both
 * ways of opening go through Open, and moving a file hands the descriptor over so that one object
 * closes it. Failed system calls leave their errno in the file's error field. Opening, reading and
 * writing start again when a signal interrupts them, but closing does not.
 */
#include "unbuffered_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plugsetup {

namespace {

bool Open(UnbufferedFile &file, const char *path, int flags)
{
    // Opening over a held descriptor would lose it without closing it.
    if (file.IsOpen())
        return false;
    // O_CLOEXEC keeps the descriptor out of programs started with exec. The mode 0666 counts only
    // when the file is created, and the process's umask narrows it.
    do
        file.descriptor = open(path, flags | O_CLOEXEC, 0666);
    while (file.descriptor < 0 && errno == EINTR);
    file.error = file.descriptor < 0 ? static_cast<unsigned long>(errno) : 0;
    return file.descriptor >= 0;
}

} // namespace

UnbufferedFile::UnbufferedFile(UnbufferedFile &&other) noexcept
    : descriptor(other.descriptor), error(other.error)
{
    // Without this both objects would close the same descriptor number, which may belong to
    // another file by then.
    other.descriptor = -1;
}

UnbufferedFile &UnbufferedFile::operator=(UnbufferedFile &&other) noexcept
{
    // Assigning a file to itself would otherwise close it and lose the descriptor.
    if (this != &other) {
        CloseFile(*this);
        descriptor = other.descriptor;
        error = other.error;
        other.descriptor = -1;
    }
    return *this;
}

UnbufferedFile::~UnbufferedFile()
{
    CloseFile(*this);
}

bool UnbufferedFile::IsOpen() const
{
    return descriptor >= 0;
}

bool OpenForReading(UnbufferedFile &file, const char *path)
{
    return Open(file, path, O_RDONLY);
}

bool CreateForWriting(UnbufferedFile &file, const char *path)
{
    return Open(file, path, O_WRONLY | O_CREAT | O_TRUNC);
}

int32_t ReadSome(UnbufferedFile &file, unsigned char *buffer, uint32_t size)
{
    for (;;) {
        // May return fewer bytes than asked before the end of the file, so only 0 means the end.
        const ssize_t count = read(file.descriptor, buffer, size);
        if (count >= 0)
            return static_cast<int32_t>(count);
        if (errno != EINTR) {
            file.error = static_cast<unsigned long>(errno);
            return -1;
        }
    }
}

bool WriteAll(UnbufferedFile &file, const unsigned char *bytes, uint32_t count)
{
    // If 1000 of 4096 bytes are taken, the next call offers the remaining 3096. A count of 0
    // succeeds without a call.
    while (count > 0) {
        const ssize_t written = write(file.descriptor, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing and names no reason: the device is full.
            file.error = written < 0 ? static_cast<unsigned long>(errno) : ENOSPC;
            return false;
        }
        bytes += written;
        count -= static_cast<uint32_t>(written);
    }
    return true;
}

int64_t FileLength(UnbufferedFile &file)
{
    struct stat info;
    if (fstat(file.descriptor, &info) != 0) {
        file.error = static_cast<unsigned long>(errno);
        return -1;
    }
    return static_cast<int64_t>(info.st_size);
}

bool CloseFile(UnbufferedFile &file)
{
    // Makes a second close harmless, such as the destructor's after an explicit CloseFile.
    if (!file.IsOpen())
        return true;
    // Retrying after EINTR could close a descriptor another thread was just
    // given; Linux has closed this one whatever close says.
    const bool closed = close(file.descriptor) == 0;
    if (!closed)
        file.error = static_cast<unsigned long>(errno);
    // Cleared even after a failed close, so the descriptor is never closed twice.
    file.descriptor = -1;
    return closed;
}

}  // namespace plugsetup
