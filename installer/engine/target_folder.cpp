#include "target_folder.h"

#include "path_text.h"
#include "writable_folder.h"

namespace plugsetup {

std::wstring TargetFolder()
{
    wchar_t folder[MAX_PATH];
    std::wstring base = GetWritableBaseFolderWide();
    return ComposeFolder(folder, base.c_str(), L"QTVN\\tv\\") ? folder : L"";
}

std::wstring QtvnFolder()
{
    wchar_t folder[MAX_PATH];
    std::wstring base = GetWritableBaseFolderWide();
    return ComposeFolder(folder, base.c_str(), L"QTVN\\") ? folder : L"";
}

std::wstring KeptInstallerFolder()
{
    wchar_t folder[MAX_PATH];
    std::wstring base = GetWritableBaseFolderWide();
    return ComposeFolder(folder, base.c_str(), L"QTVN\\setup\\") ? folder : L"";
}

std::wstring KeptInstallerPath()
{
    wchar_t path[MAX_PATH];
    std::wstring folder = KeptInstallerFolder();
    return !folder.empty() && ComposePath(path, folder.c_str(), L"plugsetup.exe") ? path : L"";
}

}  // namespace plugsetup
