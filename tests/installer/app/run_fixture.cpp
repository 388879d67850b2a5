#include "run_fixture.h"

#include <zlib.h>

void InstallerRun::SetUp()
{
    RemoveInstallation({});
    classesBefore_ = UserClassKeys();
    scratch_ = std::make_unique<ScratchFolderBelow>(WinePath(SCRATCH_ROOT));
    program = scratch_->path() + "plugsetup.exe";
    ASSERT_TRUE(CopyFileA(WinePath(PLUGSETUP_EXE).c_str(), program.c_str(), FALSE));
    ASSERT_TRUE(ReadPayload(WinePath(SETUP_BIN), scratch_->path(), payload));
    ASSERT_FALSE(payload.files.empty());
}

void InstallerRun::TearDown()
{
    RemoveInstallation(RegisteredSinceSetUp());
    scratch_.reset();
}

std::set<std::string> InstallerRun::RegisteredSinceSetUp() const
{
    std::set<std::string> added;
    for (const std::string &key : UserClassKeys()) {
        if (!classesBefore_.count(key))
            added.insert(key);
    }
    return added;
}

void InstallerRun::RunWithoutBoxes(const std::string &exe, const std::string &arguments) const
{
    ChildProcess child;
    ASSERT_TRUE(child.Start(exe, arguments, scratch()));
    DWORD exitCode = 1;
    std::vector<std::wstring> boxes = AnswerBoxesUntilExit(child, kRunMs, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(boxes.empty()) << Narrow(boxes.front());
}

std::vector<ForgedFile> InstallerRun::CarriedAsForged() const
{
    std::vector<ForgedFile> files;
    for (const CarriedFile &file : payload.files)
        files.push_back({file.name, uint32_t(file.bytes.size()), file.bytes});
    return files;
}

void WaitForSelfRemoval(const std::string &program)
{
    std::string library = TempFolder() + "purgix.dll";
    for (int poll = 0; poll < 100 && (GetFileAttributesA(program.c_str()) != INVALID_FILE_ATTRIBUTES ||
                                      GetFileAttributesA(library.c_str()) != INVALID_FILE_ATTRIBUTES);
         ++poll)
        Sleep(50);
}

std::string Compress(const std::string &bytes)
{
    uLongf length = compressBound(uLong(bytes.size()));
    std::string out(length, '\0');
    compress(reinterpret_cast<Bytef *>(&out[0]), &length, reinterpret_cast<const Bytef *>(bytes.data()),
             uLong(bytes.size()));
    out.resize(length);
    return out;
}
