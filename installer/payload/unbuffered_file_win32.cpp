/*
 * Opens, reads, writes and measures files through direct Win32 calls, with no buffer in between.
 * The opening functions fill a caller's UnbufferedFile, which owns the handle until CloseFile, a
 * move or its destructor gives it up. Failures come back as false or -1, and the reason for a
 * failed system call is kept in the object's error field. A null handle marks a closed file, so
 * the INVALID_HANDLE_VALUE of a failed open is turned away before it can be stored.
 */
#include "unbuffered_file.h"

#include <vector>

#include <windows.h>

namespace plugsetup {

namespace {

bool Open(UnbufferedFile &file, const wchar_t *path, DWORD access, DWORD disposition)
{
    // Overwriting a handle that is still owned would leak it, so an open object is refused; its
    // error field is left as it was.
    if (file.IsOpen())
        return false;
    // Shared as the C library shares its files, so that nothing changes for
    // whoever looks at them during the run.
    const HANDLE handle = CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        file.error = GetLastError();
        return false;
    }
    file.handle = handle;
    file.error = 0;
    return true;
}

// A path given in the process's code page, as the C library takes it, is
// converted once, strictly, and opened through the wide call.
template <typename OpenWide>
bool OpenAnsi(UnbufferedFile &file, const char *path, OpenWide openWide)
{
    // The length -1 makes the count include the terminating zero, so "a.bin" gives 6; 0 means the
    // text could not be converted.
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    std::vector<wchar_t> wide(length > 0 ? static_cast<size_t>(length) : 1);
    if (length <= 0 || MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path, -1, wide.data(), length) != length) {
        file.error = ERROR_NO_UNICODE_TRANSLATION;
        return false;
    }
    return openWide(file, wide.data());
}

} // namespace

UnbufferedFile::UnbufferedFile(UnbufferedFile &&other) noexcept : handle(other.handle), error(other.error)
{
    // The source lets go of the handle, or both destructors would close it.
    other.handle = nullptr;
}

UnbufferedFile &UnbufferedFile::operator=(UnbufferedFile &&other) noexcept
{
    // Moving an object onto itself would otherwise close the handle it is about to keep.
    if (this != &other) {
        CloseFile(*this);
        handle = other.handle;
        error = other.error;
        other.handle = nullptr;
    }
    return *this;
}

UnbufferedFile::~UnbufferedFile()
{
    CloseFile(*this);
}

bool UnbufferedFile::IsOpen() const
{
    return handle != nullptr;
}

bool OpenForReading(UnbufferedFile &file, const wchar_t *path)
{
    return Open(file, path, GENERIC_READ, OPEN_EXISTING);
}

bool CreateForWriting(UnbufferedFile &file, const wchar_t *path)
{
    return Open(file, path, GENERIC_WRITE, CREATE_ALWAYS);
}

bool OpenForReading(UnbufferedFile &file, const char *path)
{
    return OpenAnsi(file, path, [](UnbufferedFile &f, const wchar_t *p) { return OpenForReading(f, p); });
}

bool CreateForWriting(UnbufferedFile &file, const char *path)
{
    return OpenAnsi(file, path, [](UnbufferedFile &f, const wchar_t *p) { return CreateForWriting(f, p); });
}

// Returns the bytes read, which may be fewer than `size`, 0 at the end of the file and -1 on
// failure. `size` must not exceed INT32_MAX, so that the count fits the signed result.
int32_t ReadSome(UnbufferedFile &file, unsigned char *buffer, uint32_t size)
{
    DWORD count = 0;
    if (!ReadFile(file.handle, buffer, size, &count, nullptr)) {
        file.error = GetLastError();
        return -1;
    }
    return static_cast<int32_t>(count);
}

bool WriteAll(UnbufferedFile &file, const unsigned char *bytes, uint32_t count)
{
    // A write may take only part of the bytes: if 4 of 10 are taken, the next round starts 4 bytes
    // further on with 6 left. A count of 0 succeeds without a system call.
    while (count > 0) {
        DWORD written = 0;
        if (!WriteFile(file.handle, bytes, count, &written, nullptr)) {
            file.error = GetLastError();
            return false;
        }
        if (written == 0) {
            // A write that takes nothing and names no reason: the disk is full.
            file.error = ERROR_DISK_FULL;
            return false;
        }
        bytes += written;
        count -= written;
    }
    return true;
}

int64_t FileLength(UnbufferedFile &file)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.handle, &size)) {
        file.error = GetLastError();
        return -1;
    }
    return size.QuadPart;
}

bool CloseFile(UnbufferedFile &file)
{
    if (!file.IsOpen())
        return true;
    const bool closed = CloseHandle(file.handle) != FALSE;
    if (!closed)
        file.error = GetLastError();
    // Cleared even when closing failed, so that the destructor does not try the same handle again.
    file.handle = nullptr;
    return closed;
}

}  // namespace plugsetup
