// A file read and written straight through the system's own calls: each
// read or write is one call to the system with the caller's buffer, nothing
// held in a buffer of a library between, and every result checked.
#pragma once

#include <cstdint>

namespace plugsetup {

// Owns its file: whatever path a caller leaves by, the file is closed. A
// written file is closed with CloseFile instead, whose answer tells whether
// its bytes all reached it; the destructor has no one to tell.
struct UnbufferedFile {
#ifdef _WIN32
    void *handle = nullptr; // a HANDLE; null when closed
#else
    int descriptor = -1;
#endif
    // The system's code for the last call on this file that failed (errno,
    // or GetLastError on Windows); 0 while none has.
    unsigned long error = 0;

    UnbufferedFile() = default;
    UnbufferedFile(const UnbufferedFile &) = delete;
    UnbufferedFile &operator=(const UnbufferedFile &) = delete;
    UnbufferedFile(UnbufferedFile &&other) noexcept;
    // Closes the file held before, then takes the other's.
    UnbufferedFile &operator=(UnbufferedFile &&other) noexcept;
    ~UnbufferedFile();

    bool IsOpen() const;
};

// An existing file for reading, and a file created or emptied for writing.
// Both fail on an open file: it stays as it is.
bool OpenForReading(UnbufferedFile &file, const char *path);
bool CreateForWriting(UnbufferedFile &file, const char *path);
#ifdef _WIN32
bool OpenForReading(UnbufferedFile &file, const wchar_t *path);
bool CreateForWriting(UnbufferedFile &file, const wchar_t *path);
#endif

// The bytes read into `buffer`, 0 at the end of the file; -1 when the read
// failed.
int32_t ReadSome(UnbufferedFile &file, unsigned char *buffer, uint32_t size);
// True when every byte was written. A write the system cuts short goes on
// with the rest, so a full device fails with the system's own reason.
bool WriteAll(UnbufferedFile &file, const unsigned char *bytes, uint32_t count);
// The length in bytes; -1 when it cannot be told.
int64_t FileLength(UnbufferedFile &file);
// Closes an open file; false when the system reports that the close failed,
// which for a written file means its bytes may not all have reached it.
bool CloseFile(UnbufferedFile &file);

}  // namespace plugsetup
