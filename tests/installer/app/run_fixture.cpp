#include "run_fixture.h"

#include <zlib.h>

namespace {

// Where the components register their classes; Windows always has it, a
// fresh Wine prefix not, and the per-user registration would make it.
const char kClassFolder[] = "Software\\Classes\\CLSID";

}  // namespace

void InstallerRun::SetUp()
{
    // What an earlier case could not put back is named here, not met later
    // as a strange failure of this one.
    std::string leftover = RemoveInstallation({});
    HKEY classFolder;
    DWORD disposition = 0;
    LONG made = RegCreateKeyExA(HKEY_CURRENT_USER, kClassFolder, 0, nullptr, 0, KEY_READ, nullptr, &classFolder,
                                &disposition);
    if (made == ERROR_SUCCESS) {
        RegCloseKey(classFolder);
        madeClassFolder_ = disposition == REG_CREATED_NEW_KEY;
    }
    // Taken before anything can fail: the tear-down removes only the classes
    // added since.
    classesBefore_ = UserClassKeys();
    ASSERT_EQ(leftover, "") << "left by an earlier run";
    ASSERT_EQ(made, ERROR_SUCCESS);
    scratch_ = std::make_unique<ScratchFolderBelow>(WinePath(SCRATCH_ROOT));
    program = scratch_->path() + "plugsetup.exe";
    ASSERT_TRUE(CopyFileA(WinePath(PLUGSETUP_EXE).c_str(), program.c_str(), FALSE));
    ASSERT_TRUE(ReadPayload(WinePath(SETUP_BIN), scratch_->path(), payload));
    ASSERT_FALSE(payload.files.empty());
}

void InstallerRun::TearDown()
{
    // The case's own programs have ended (their owners are gone); a
    // self-removal they started may still run.
    EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "a self-removal still runs";
    std::string leftover = RemoveInstallation(RegisteredSinceSetUp());
    EXPECT_EQ(leftover, "") << "the case left what cannot be removed";
    if (madeClassFolder_)
        RegDeleteKeyA(HKEY_CURRENT_USER, kClassFolder);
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
    ASSERT_TRUE(child.Start(exe, arguments, scratch())) << child.StartFailure();
    ProcessEnd end;
    std::vector<std::wstring> boxes = AnswerBoxesUntilExit(child, kRunMs, &end);
    EXPECT_EQ(end, 0u);
    EXPECT_TRUE(boxes.empty()) << Narrow(boxes.front());
}

std::vector<ForgedFile> InstallerRun::CarriedAsForged() const
{
    std::vector<ForgedFile> files;
    for (const CarriedFile &file : payload.files)
        files.push_back({file.name, uint32_t(file.bytes.size()), file.bytes});
    return files;
}

void WaitForSelfRemoval()
{
    EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "the self-removal still runs";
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
