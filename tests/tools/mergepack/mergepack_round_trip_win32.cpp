// Pack and unpack through the Windows file system: all three stamps survive
// where the file system keeps a creation time (Wine on a Linux file system
// reports the last-write time instead, and the test then skips that one).
#include <string>
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

#include "container_file.h"
#include "container_probe.h"
#include "scratch_folder.h"
#include "unpack.h"

using namespace plugsetup;

namespace {

using Image = std::vector<unsigned char>;

FILETIME Stamp(uint64_t ticks)
{
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return time;
}

uint64_t FileTimeTicks(const FILETIME &time)
{
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

struct Stamps {
    uint64_t creation;
    uint64_t lastAccess;
    uint64_t lastWrite;
};

void SetStamps(const std::string &path, const Stamps &stamps)
{
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const FILETIME creation = Stamp(stamps.creation);
    const FILETIME lastAccess = Stamp(stamps.lastAccess);
    const FILETIME lastWrite = Stamp(stamps.lastWrite);
    EXPECT_TRUE(SetFileTime(file, &creation, &lastAccess, &lastWrite));
    CloseHandle(file);
}

Stamps GetStamps(const std::string &path)
{
    Stamps stamps = {};
    HANDLE file = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME creation, lastAccess, lastWrite;
    if (file != INVALID_HANDLE_VALUE && GetFileTime(file, &creation, &lastAccess, &lastWrite))
        stamps = {FileTimeTicks(creation), FileTimeTicks(lastAccess), FileTimeTicks(lastWrite)};
    CloseHandle(file);
    return stamps;
}

TEST(PackRoundTripWin32, KeepsBytesAndAllThreeTimes)
{
    ScratchFolder scratch;
    // 2009-12-16 09:09:02, 2009-12-20 10:00:00.1234567 and 2009-12-25 16:04:52 UTC.
    const Stamps stamps = {0x01ca7e2f68c84b00ull, 0x01ca815b3137e687ull, 0x01ca857bfddbea00ull};
    const std::vector<std::pair<std::string, Image>> sources = {
        {"QTVNPlayer.ocx", SampleData(70000, 3)},
        {"Vaso_QTVN.dll", NoiseData(9000)},
    };
    std::vector<std::string> paths;
    for (const auto &source : sources) {
        paths.push_back(scratch.File(source.first));
        WriteBytes(paths.back(), source.second);
        SetStamps(paths.back(), stamps);
    }

    const bool keepsCreation = GetStamps(paths[0]).creation == stamps.creation;

    std::string error;
    const std::string stream = scratch.File("setup.bin");
    ASSERT_TRUE(PackFiles(stream, "QTVNPlayer.ocx", paths, error)) << error;
    LoadedContainer loaded;
    ASSERT_TRUE(LoadContainerImage(stream, loaded, error)) << error;
    const FileRecord record = RecordOf(loaded.image, 1);
    EXPECT_EQ(Ticks(record.creationTime), GetStamps(paths[1]).creation);
    EXPECT_EQ(Ticks(record.lastAccessTime), stamps.lastAccess);
    EXPECT_EQ(Ticks(record.lastWriteTime), stamps.lastWrite);

    const std::string out = scratch.File("out");
    ASSERT_TRUE(UnpackContainer(stream, out, error)) << error;
    for (const auto &source : sources) {
        SCOPED_TRACE(source.first);
        const std::string path = out + "\\" + source.first;
        const Stamps extracted = GetStamps(path);
        if (keepsCreation) {
            EXPECT_EQ(extracted.creation, stamps.creation);
        }
        EXPECT_EQ(extracted.lastAccess, stamps.lastAccess);
        EXPECT_EQ(extracted.lastWrite, stamps.lastWrite);
        EXPECT_EQ(ReadBytes(path), source.second);
    }
}

} // namespace
