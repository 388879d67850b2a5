// The fixture of tvdesk-channels' tests: files in a scratch folder of the
// test's own, and a run of the command with what it printed.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "channels_cli.h"

namespace fs = std::filesystem;

class ChannelsCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "channels-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string File(const std::string &name, const std::string &bytes)
    {
        const std::string path = (folder_ / name).string();
        std::ofstream file(path, std::ios::binary);
        file << bytes;
        EXPECT_TRUE(file.good());
        return path;
    }
    int Run(const std::vector<std::string> &args)
    {
        out_.str("");
        err_.str("");
        return tvdesk::RunChannelsCommand(args, out_, err_);
    }

    fs::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};
