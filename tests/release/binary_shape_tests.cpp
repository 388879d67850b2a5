// The built binaries have the shape that their users rely on: PE files for
// the tree's machine (PE32 i386 for the product, PE32+ x86-64 for the 64-bit
// build), purgix with its one export and KERNEL32 alone, the programs needing
// no DLL beyond the system's, FFmpeg's DLLs none beyond the system's and each
// other (no libgcc, winpthread or zlib DLL to ship).
#include "pe_reader.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct BuildShape {
    unsigned machine;
    unsigned optionalMagic;
    std::set<std::string> purgixImports;
};

#ifdef _WIN64
// The x86_64 release stub runs from a page of its own, which costs four calls.
const BuildShape Expected = {IMAGE_FILE_MACHINE_AMD64,
                             IMAGE_NT_OPTIONAL_HDR64_MAGIC,
                             {"Sleep", "DeleteFileA", "GetFileAttributesA", "GetModuleFileNameA", "FreeLibrary", "ExitProcess",
                              "VirtualAlloc", "VirtualProtect", "FlushInstructionCache", "GetCurrentProcess"}};
#else
const BuildShape Expected = {IMAGE_FILE_MACHINE_I386,
                             IMAGE_NT_OPTIONAL_HDR32_MAGIC,
                             {"Sleep", "DeleteFileA", "GetFileAttributesA", "GetModuleFileNameA", "FreeLibrary", "ExitProcess"}};
#endif

// DLLs that every Windows system provides from its system folder.
const std::set<std::string> SystemLibraries = {
    "KERNEL32.DLL", "USER32.DLL", "GDI32.DLL", "ADVAPI32.DLL", "SHELL32.DLL", "OLE32.DLL",
    "OLEAUT32.DLL", "SHLWAPI.DLL", "IMAGEHLP.DLL", "MSVCRT.DLL", "COMCTL32.DLL", "COMDLG32.DLL",
    "UUID.DLL", "VERSION.DLL", "URLMON.DLL", "WS2_32.DLL", "SECUR32.DLL", "BCRYPT.DLL", "WINHTTP.DLL",
    "WINMM.DLL"};

const char *const FFmpegDlls[] = {FFMPEG_DLLS};

PeImage Load(const char *unixPath)
{
    PeImage image;
    std::string error;
    EXPECT_TRUE(ReadPeImage(WinePath(unixPath), image, error)) << unixPath << ": " << error;
    EXPECT_EQ(image.machine, Expected.machine) << unixPath;
    EXPECT_EQ(image.optionalMagic, Expected.optionalMagic) << unixPath;
    return image;
}

TEST(BinaryShape, PurgixExportsOneDecoratedEntryAtOrdinalOne)
{
    PeImage image = Load(PURGIX_DLL);
    EXPECT_TRUE(image.isDll);
    ASSERT_EQ(image.exports.size(), 1u);
    EXPECT_EQ(image.exports[0].name, "_MagicDel@16");
    EXPECT_EQ(image.exports[0].ordinal, 1u);
}

TEST(BinaryShape, PurgixImportsItsKernelFunctionsOnly)
{
    PeImage image = Load(PURGIX_DLL);
    ASSERT_EQ(image.imports.size(), 1u);
    ASSERT_EQ(image.imports.begin()->first, "KERNEL32.DLL");
    EXPECT_EQ(image.imports.begin()->second, Expected.purgixImports);
}

TEST(BinaryShape, ProgramsNeedOnlySystemLibraries)
{
    for (const char *path : {TVDESK_EXE, PLUGSETUP_EXE}) {
        PeImage image = Load(path);
        EXPECT_FALSE(image.isDll) << path;
        for (const auto &entry : image.imports)
            EXPECT_TRUE(SystemLibraries.count(entry.first)) << path << " imports " << entry.first;
    }
}

// tvplayer.dll beside them too: a user can replace FFmpeg's DLLs under it.
TEST(BinaryShape, FFmpegLibrariesAndThePlayerNeedOnlySystemLibrariesAndEachOther)
{
    std::set<std::string> allowed = SystemLibraries;
    for (const char *path : FFmpegDlls) {
        std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
        for (char &c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        allowed.insert(name);
    }
    std::vector<const char *> libraries(std::begin(FFmpegDlls), std::end(FFmpegDlls));
    libraries.push_back(TVPLAYER_DLL);
    for (const char *path : libraries) {
        PeImage image = Load(path);
        EXPECT_TRUE(image.isDll) << path;
        for (const auto &entry : image.imports)
            EXPECT_TRUE(allowed.count(entry.first)) << path << " imports " << entry.first;
    }
}

TEST(BinaryShape, PurgixLoadsAndOffersItsEntry)
{
    HMODULE module = LoadLibraryA(WinePath(PURGIX_DLL).c_str());
    ASSERT_NE(module, nullptr);
    FARPROC byName = GetProcAddress(module, "_MagicDel@16");
    EXPECT_NE(byName, nullptr);
    EXPECT_EQ(byName, GetProcAddress(module, MAKEINTRESOURCEA(1)));
    FreeLibrary(module);
}

}  // namespace
