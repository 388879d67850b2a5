// A file opened for writing whose writes cannot pass unnoticed: each write
// and flush says whether every byte reached the system.
#pragma once

#include "system_handles.h"

#include <windows.h>

namespace win32 {

class OutputFile {
public:
    // Opens `path` with CreateFileW (what was open here is closed first);
    // false with the system's error left in GetLastError.
    [[nodiscard]] bool Open(const wchar_t *path, DWORD disposition, DWORD share = 0, DWORD access = GENERIC_WRITE);
    // One write of `size` bytes; true only when every byte was written. A
    // short count with no error of the system's is reported as ERROR_WRITE_FAULT.
    [[nodiscard]] bool Write(const void *bytes, DWORD size);
    // Makes what was written reach the disk.
    [[nodiscard]] bool Flush();
    void Close() { file_.Close(); }

    bool valid() const { return file_.valid(); }
    // For the calls beyond writing (file times, size).
    HANDLE get() const { return file_.get(); }

private:
    KernelHandle file_;
};

}  // namespace win32
