// The worker's check of the inflated container's length against the length
// its header and record table declare, made before the container is read
// into memory.
#include "forged_container.h"
#include "inflated_length.h"
#include "installer_driver.h"

#include <gtest/gtest.h>

#include <string>

using namespace plugsetup;

namespace {

struct LengthCase {
    const char *label;
    std::string image;
    MergeCheck check;
    // Zero-based index of the record the check must name: the empty name stands second in its
    // table, so that case expects 1. Cases that name no record expect 0.
    uint32_t badRecord;
};

std::vector<LengthCase> LengthCases()
{
    // Forty bytes, matching the 40 given beside it in each record, so that the forged image is
    // exactly as long as it declares and one appended byte is already too many.
    const std::string body(40, 'b');
    const std::string valid = ForgeContainer({{"a.ocx", 40, body}, {"b.dll", 40, body}}, "a.ocx");
    // Twenty records: the table alone takes more than one 4 KiB read.
    std::vector<ForgedFile> many;
    for (int i = 0; i < 20; ++i)
        many.push_back({"f" + std::to_string(i) + ".dll", 40, body});
    const std::string large = ForgeContainer(many, "f0.dll");
    // Only surplus bytes and a bad name are refused at this point; both truncated images expect
    // Ok.
    return {
        {"the declared length", valid, MergeCheck::Ok, 0},
        {"one byte more", valid + "x", MergeCheck::LongerThanDeclared, 0},
        {"a megabyte more", valid + std::string(1 << 20, '\0'), MergeCheck::LongerThanDeclared, 0},
        {"one byte less, left to the whole check", valid.substr(0, valid.size() - 1), MergeCheck::Ok, 0},
        {"shorter than the header", valid.substr(0, 100), MergeCheck::Ok, 0},
        {"no files and nothing more", ForgeContainer({}, ""), MergeCheck::Ok, 0},
        {"no files, then more", ForgeContainer({}, "") + "x", MergeCheck::LongerThanDeclared, 0},
        {"a table of several reads, then more", large + "x", MergeCheck::LongerThanDeclared, 0},
        {"a table of several reads", large, MergeCheck::Ok, 0},
        {"an empty name in the table", ForgeContainer({{"a.ocx", 40, body}, {"", 40, body}}, "a.ocx"),
         MergeCheck::NameNotBare, 1},
    };
}

TEST(InflatedLength, RefusesALongerFileBeforeItIsRead)
{
    ScratchFolderBelow scratch(TempFolder());
    const std::string path = scratch.path() + "container";
    for (const LengthCase &c : LengthCases()) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(WriteWholeFile(path, c.image));
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        // No case expects 99, so a check that returns without setting badRecord fails the
        // comparison below, even when its answer is Ok.
        uint32_t badRecord = 99;
        EXPECT_EQ(CheckInflatedLength(file, badRecord), c.check);
        EXPECT_EQ(badRecord, c.badRecord);
        if (c.check == MergeCheck::Ok) {
            // The worker reads the whole file next, from its start.
            char first[4] = {};
            DWORD read = 0;
            EXPECT_TRUE(ReadFile(file, first, sizeof first, &read, nullptr));
            // At the end of a file ReadFile succeeds with zero bytes, so only comparing the bytes
            // shows that the check put the file pointer back to the start.
            EXPECT_EQ(std::string(first, read), c.image.substr(0, 4));
        }
        // Every case rewrites the same path, and this handle shares reading only: left open, it
        // would make the next case's write fail.
        CloseHandle(file);
    }
}

} // namespace
