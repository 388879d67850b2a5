// A test that runs a copy of plugsetup.exe from its own scratch folder and
// puts back the install folder, the uninstall entry and the registered
// classes afterwards.
#pragma once

#include "forged_container.h"
#include "installation_state.h"
#include "installer_driver.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

class InstallerRun : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The classes registered since the test began.
    std::set<std::string> RegisteredSinceSetUp() const;

    const std::string &scratch() const { return scratch_->path(); }

    // Runs a program to its end and expects a clean run: exit code 0 and no
    // message box.
    void RunWithoutBoxes(const std::string &exe, const std::string &arguments) const;

    // The carried files as records of a forged container, for a payload that
    // differs from the built one in one point.
    std::vector<ForgedFile> CarriedAsForged() const;

    std::string program;
    Payload payload;

private:
    std::set<std::string> classesBefore_;
    bool madeClassFolder_ = false;
    std::unique_ptr<ScratchFolderBelow> scratch_;
};

// The self-removal that follows a complete uninstall runs on after the
// uninstaller ends (its library sits in the temporary folder meanwhile):
// waits for its host to end before anything looks at that folder, and fails
// the case when it does not.
void WaitForSelfRemoval();

// The bytes deflated as zlib's compress() does.
std::string Compress(const std::string &bytes);
