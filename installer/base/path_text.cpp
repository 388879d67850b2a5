#include "path_text.h"

namespace plugsetup {

namespace {

bool EndsInBackslash(std::wstring_view text)
{
    return !text.empty() && text.back() == L'\\';
}

}  // namespace

bool JoinPath(std::wstring &out, std::wstring_view folder, std::wstring_view name)
{
    // Look-alikes of the backslash (U+FF3C, U+2216) are characters of a name.
    const bool separator = !folder.empty() && !EndsInBackslash(folder);
    if (folder.size() + (separator ? 1 : 0) + name.size() >= MAX_PATH) {
        out.clear();
        return false;
    }
    out.assign(folder);
    if (separator)
        out.push_back(L'\\');
    out.append(name);
    return true;
}

void CreateFolderLevels(const std::wstring &folder)
{
    // Each backslash after the first character closes one level; the drive
    // or share at the root already exists, and creating it again just fails.
    for (size_t end = folder.find(L'\\', 1); end != std::wstring::npos; end = folder.find(L'\\', end + 1))
        CreateDirectoryW(folder.substr(0, end).c_str(), nullptr);
}

}  // namespace plugsetup
