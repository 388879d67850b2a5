// What Explorer, the taskbar and the system read from the three binaries:
// the version resource, from the build's one version; the manifests with
// the display scale awareness and the supported systems; tvdesk's icon.
#include "test_files.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_version.h"

namespace {

// A string of the version resource's first translation; empty when missing.
std::wstring VersionString(const std::vector<BYTE> &info, const wchar_t *name)
{
    // The value is an array of such pairs; only the first is used. VerQueryValueW returns pointers
    // into info rather than copies, so they are valid only as long as that buffer.
    struct Translation {
        WORD language;
        WORD codePage;
    } *translation = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation),
                        &size) ||
        size < sizeof(Translation))
        return std::wstring();
    wchar_t path[128];
    // The strings are filed under the language and code page as eight hex digits: 0x0409 and
    // 0x04b0 lead to \StringFileInfo\040904b0\FileVersion. Without the padding to four digits the
    // lookup would fail.
    swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, name);
    wchar_t *value = nullptr;
    if (!VerQueryValueW(info.data(), path, reinterpret_cast<void **>(&value), &size) || !value)
        return std::wstring();
    return std::wstring(value);
}

// Reads each binary's version resource twice, as strings and as the fixed numeric block, because
// the two are stored separately and could disagree.
TEST(BinaryResources, EachBinaryShowsTheBuildsVersionAndItsDescription)
{
    const struct {
        const char *path;
        const char *fileName;
        DWORD fileType;
    } kBinaries[] = {
        {TVDESK_EXE, "tvdesk.exe", VFT_APP},
        {PLUGSETUP_EXE, "plugsetup.exe", VFT_APP},
        {PURGIX_DLL, "purgix.dll", VFT_DLL},
    };
    const std::wstring version = Widen(TVDESK_VERSION_TEXT, CP_UTF8);
    for (const auto &binary : kBinaries) {
        SCOPED_TRACE(binary.fileName);
        const std::wstring path = Widen(WinePath(binary.path).c_str(), CP_UTF8);
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
        // An ASSERT, as the queries below need a filled buffer; it ends the test for the remaining
        // binaries too.
        ASSERT_GT(size, 0u) << "no version resource";
        std::vector<BYTE> info(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

        EXPECT_EQ(VersionString(info, L"FileVersion"), version);
        EXPECT_EQ(VersionString(info, L"ProductVersion"), version);
        EXPECT_EQ(VersionString(info, L"OriginalFilename"), Widen(binary.fileName, CP_UTF8));
        EXPECT_EQ(VersionString(info, L"CompanyName"), Widen(TVDESK_COMPANY_NAME, CP_UTF8));
        EXPECT_EQ(VersionString(info, L"ProductName"), Widen(TVDESK_PRODUCT_NAME, CP_UTF8));
        // The description differs from binary to binary, so only its presence is checked.
        EXPECT_FALSE(VersionString(info, L"FileDescription").empty());
        EXPECT_NE(VersionString(info, L"LegalCopyright").find(L"Copyright"), std::wstring::npos);

        VS_FIXEDFILEINFO *fixed = nullptr;
        UINT fixedSize = 0;
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &fixedSize));
        ASSERT_GE(fixedSize, sizeof(VS_FIXEDFILEINFO));
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        // MAKELONG takes the low word first, so the major number goes second. Version 2.5.7 would
        // give 0x00020005 here and 0x00070000 below, the fourth part being 0.
        const DWORD high = MAKELONG(TVDESK_VERSION_MINOR, TVDESK_VERSION_MAJOR);
        const DWORD low = MAKELONG(0, TVDESK_VERSION_PATCH);
        EXPECT_EQ(fixed->dwFileVersionMS, high);
        EXPECT_EQ(fixed->dwFileVersionLS, low);
        EXPECT_EQ(fixed->dwProductVersionMS, high);
        EXPECT_EQ(fixed->dwProductVersionLS, low);
        EXPECT_EQ(fixed->dwFileType, binary.fileType);
    }
}

// The module's resources, read without running it.
class Resources {
public:
    // Loading as a data file runs no code of the module and resolves no imports. A failed load
    // leaves a null handle, and callers must check get() before Bytes: FindResourceW takes null to
    // mean the running program and would search the test itself.
    explicit Resources(const char *unixPath)
        : module_(LoadLibraryExA(WinePath(unixPath).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
    }
    ~Resources()
    {
        if (module_)
            FreeLibrary(module_);
    }
    HMODULE get() const { return module_; }
    // The first resource of the type and id, in whatever language.
    std::string Bytes(LPCWSTR type, LPCWSTR id) const
    {
        HRSRC found = FindResourceW(module_, id, type);
        if (!found)
            return std::string();
        // The pointer leads into the loaded module and dies with it, so the bytes are copied. The
        // explicit size keeps zero bytes, which icon data contains. Resource handles from
        // LoadResource need no release of their own.
        const char *data = static_cast<const char *>(LockResource(LoadResource(module_, found)));
        return data ? std::string(data, SizeofResource(module_, found)) : std::string();
    }

private:
    HMODULE module_;
};

// The manifest is searched as plain text, so spacing, quotes and the order of attributes have to
// match these strings exactly, even where another spelling would mean the same to the system.
TEST(BinaryResources, BothManifestsDeclareScaleAwarenessAndTheSupportedSystems)
{
    const char *kElements[] = {
        // Per-monitor v2 on Windows 10 and later, the system's scale before.
        "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>",
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>",
        "<compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">",
        "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
        "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // 8
        "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // 8.1
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
        "level=\"asInvoker\"",
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
    };
    for (const char *program : {TVDESK_EXE, PLUGSETUP_EXE}) {
        SCOPED_TRACE(program);
        Resources resources(program);
        ASSERT_NE(resources.get(), nullptr);
        // Id 1 is where the system looks for the manifest of a program. The type is given as a
        // number because the RT_ macros follow the UNICODE setting, while FindResourceW needs the
        // wide form.
        const std::string manifest = resources.Bytes(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));  // RT_MANIFEST
        ASSERT_FALSE(manifest.empty());
        for (const char *element : kElements)
            EXPECT_NE(manifest.find(element), std::string::npos) << element;
    }
}

TEST(BinaryResources, TvdeskCarriesItsIconInEverySizeTheShellShows)
{
    Resources resources(TVDESK_EXE);
    ASSERT_NE(resources.get(), nullptr);
    // The first icon group, the one Explorer shows.
    const std::string group = resources.Bytes(MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(1));  // RT_GROUP_ICON
    // The group starts with a 6-byte header whose last two bytes are the number of images, low
    // byte first. Each image then has a 14-byte entry, so five images make 6 + 5 * 14 = 76 bytes.
    ASSERT_GE(group.size(), 6u);
    const auto *at = reinterpret_cast<const unsigned char *>(group.data());
    const int count = at[4] | (at[5] << 8);
    // Has to hold before the loop, which trusts the count and would otherwise read past the data.
    ASSERT_EQ(group.size(), 6u + 14u * static_cast<size_t>(count));
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        const unsigned char *entry = at + 6 + 14 * i;
        // Width and height take one byte each, so 256 does not fit and is stored as 0.
        sizes.push_back(entry[0] ? entry[0] : 256);
        EXPECT_EQ(entry[1], entry[0]);
        EXPECT_EQ(entry[6] | (entry[7] << 8), 32) << "bits per pixel";
    }
    // The order of the images in the group does not matter, only that these five are there and no
    // others.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
    // The system picks each size from the group.
    for (int size : {16, 24, 32, 48, 256}) {
        // LoadImageW scales the nearest image when a size is missing, so this shows that the
        // images can be loaded; the list above proves the sizes. Without LR_SHARED the icon
        // belongs to the caller and has to be destroyed.
        HICON icon = static_cast<HICON>(
            LoadImageW(resources.get(), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        EXPECT_NE(icon, nullptr) << size;
        if (icon)
            DestroyIcon(icon);
    }
}

}  // namespace
