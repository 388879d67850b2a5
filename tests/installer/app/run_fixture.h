// A test that runs a copy of plugsetup.exe from its own scratch folder and
// puts back the install folder, the uninstall entry and the registered
// classes afterwards.
#pragma once

#include "forged_container.h"
#include "installer_driver.h"
#include "installer_fixture.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

class InstallerRun : public testing::Test {
protected:
    void SetUp() override
    {
        RemoveInstallation({});
        classesBefore_ = UserClassKeys();
        scratch_ = std::make_unique<ScratchFolderBelow>(WinePath(SCRATCH_ROOT));
        program = scratch_->path() + "plugsetup.exe";
        ASSERT_TRUE(CopyFileA(WinePath(PLUGSETUP_EXE).c_str(), program.c_str(), FALSE));
        ASSERT_TRUE(ReadPayload(WinePath(SETUP_BIN), scratch_->path(), payload));
        ASSERT_FALSE(payload.files.empty());
    }

    void TearDown() override
    {
        RemoveInstallation(RegisteredSinceSetUp());
        scratch_.reset();
    }

    // The classes registered since the test began.
    std::set<std::string> RegisteredSinceSetUp() const
    {
        std::set<std::string> added;
        for (const std::string &key : UserClassKeys()) {
            if (!classesBefore_.count(key))
                added.insert(key);
        }
        return added;
    }

    const std::string &scratch() const { return scratch_->path(); }

    // Runs a program to its end and expects a clean run: exit code 0 and no
    // message box.
    void RunWithoutBoxes(const std::string &exe, const std::string &arguments) const
    {
        ChildProcess child;
        ASSERT_TRUE(child.Start(exe, arguments, scratch()));
        DWORD exitCode = 1;
        std::vector<std::wstring> boxes = AnswerBoxesUntilExit(child, kRunMs, &exitCode);
        EXPECT_EQ(exitCode, 0u);
        EXPECT_TRUE(boxes.empty()) << Narrow(boxes.front());
    }

    // The carried files as records of a forged container, for a payload that
    // differs from the built one in one point.
    std::vector<ForgedFile> CarriedAsForged() const
    {
        std::vector<ForgedFile> files;
        for (const CarriedFile &file : payload.files)
            files.push_back({file.name, uint32_t(file.bytes.size()), file.bytes});
        return files;
    }

    std::string program;
    Payload payload;

private:
    std::set<std::string> classesBefore_;
    std::unique_ptr<ScratchFolderBelow> scratch_;
};

// The self-removal that follows a complete uninstall runs on for about a
// second (its library sits in the temporary folder meanwhile): let it end
// before anything looks at that folder.
inline void WaitForSelfRemoval(const std::string &program)
{
    std::string library = TempFolder() + "purgix.dll";
    for (int poll = 0; poll < 100 && (GetFileAttributesA(program.c_str()) != INVALID_FILE_ATTRIBUTES ||
                                      GetFileAttributesA(library.c_str()) != INVALID_FILE_ATTRIBUTES);
         ++poll)
        Sleep(50);
}

inline std::string Compress(const std::string &bytes)
{
    uLongf length = compressBound(uLong(bytes.size()));
    std::string out(length, '\0');
    compress(reinterpret_cast<Bytef *>(&out[0]), &length, reinterpret_cast<const Bytef *>(bytes.data()),
             uLong(bytes.size()));
    out.resize(length);
    return out;
}
