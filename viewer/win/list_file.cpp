#include "list_file.h"

#include <windows.h>

#include "system_handles.h"

namespace tvdesk {

namespace {

ChannelListRead Refused(const char *reason)
{
    ChannelListRead read;
    read.error = reason;
    return read;
}

}  // namespace

ChannelListRead ReadChannelListFile(const std::wstring &path)
{
    win32::KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return Refused("the file cannot be opened");
    // A pipe or a device could feed it without end.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return Refused("not a file on a disk");
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0)
        return Refused("the file's size cannot be read");
    if (static_cast<unsigned long long>(size.QuadPart) > kMostListBytes)
        return Refused("the list is over 64 MiB");
    // One byte more than the size: a file that grew meanwhile is refused
    // rather than cut.
    std::string bytes(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &got, nullptr))
            return Refused("the file cannot be read");
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > static_cast<std::size_t>(size.QuadPart))
        return Refused("the file changed while it was read");
    bytes.resize(filled);
    return ReadChannelList(bytes);
}

}  // namespace tvdesk
