#include "output_file.h"

namespace win32 {

bool OutputFile::Open(const wchar_t *path, DWORD disposition, DWORD share, DWORD access)
{
    file_.Close();
    file_.Reset(CreateFileW(path, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file_.valid();
}

bool OutputFile::Write(const void *bytes, DWORD size)
{
    if (!file_.valid()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    DWORD written = 0;
    if (!WriteFile(file_.get(), bytes, size, &written, nullptr))
        return false;
    if (written != size) {
        SetLastError(ERROR_WRITE_FAULT);
        return false;
    }
    return true;
}

bool OutputFile::Flush()
{
    if (!file_.valid()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return FlushFileBuffers(file_.get()) != FALSE;
}

}  // namespace win32
