// The output file: a write is true only when every byte went out (a short
// one fails), a failed open leaves the system's reason, and a file that is
// not open for writing says so instead of passing silently.
#include "output_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives each test a file path in a folder named after the process id, so that test processes
// running side by side do not share files.
class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        folder = std::wstring(temp) + L"common_win32_output_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        // A folder left by an earlier run is accepted, since SetUp only needs it to be there.
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
        path = folder + L"out.bin";
    }
    void TearDown() override
    {
        // RemoveDirectoryW removes only an empty folder, so the files go first. Deleting one that
        // a test never made fails without harm.
        DeleteFileW(path.c_str());
        DeleteFileW((folder + L"other.bin").c_str());
        RemoveDirectoryW(folder.c_str());
    }

    // Reads the file back through a handle of its own, at most 256 bytes. A failure gives a text
    // that none of the expected contents match, so it shows up in the comparison.
    std::string Content() const
    {
        win32::KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                             OPEN_EXISTING, 0, nullptr));
        char bytes[256];
        DWORD read = 0;
        if (!file.valid() || !ReadFile(file.get(), bytes, sizeof bytes, &read, nullptr))
            return "(unreadable)";
        return std::string(bytes, read);
    }

    std::wstring folder;
    std::wstring path;
};

TEST_F(OutputFileTest, WritesEveryByteAndFlushesThem)
{
    win32::OutputFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CREATE_ALWAYS));
    EXPECT_TRUE(file.Write("begin\n", 6));
    // Writing zero bytes counts as success and adds nothing to the file.
    EXPECT_TRUE(file.Write("", 0));
    EXPECT_TRUE(file.Write("end\n", 4));
    EXPECT_TRUE(file.Flush());
    file.Close();
    EXPECT_FALSE(file.valid());
    EXPECT_EQ(Content(), "begin\nend\n");
}

TEST_F(OutputFileTest, AHandleWithoutWriteAccessFailsEveryWrite)
{
    {
        // The inner scope closes the writer before the file is opened again for reading only.
        win32::OutputFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CREATE_ALWAYS));
        ASSERT_TRUE(file.Write("kept", 4));
    }
    win32::OutputFile file;
    ASSERT_TRUE(file.Open(path.c_str(), OPEN_EXISTING, FILE_SHARE_READ, GENERIC_READ));
    // Cleared first, so that an error code found after the write was set by the write.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(file.Write("lost", 4));
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    file.Close();
    EXPECT_EQ(Content(), "kept");
}

// A pipe that does not wait takes what fits in its buffer and says the
// write succeeded: the count is the only sign of the bytes left over.
TEST(OutputFile, AShortWriteIsAFailedOne)
{
    const std::wstring name = L"\\\\.\\pipe\\common_win32_" + std::to_wstring(GetCurrentProcessId());
    // A byte pipe with one instance and 16-byte buffers. The inbound direction makes the client,
    // here the output file, the writing end.
    win32::KernelHandle reader(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1,
                                                16, 16, 0, nullptr));
    ASSERT_TRUE(reader.valid()) << GetLastError();
    win32::OutputFile file;
    ASSERT_TRUE(file.Open(name.c_str(), OPEN_EXISTING)) << GetLastError();
    DWORD mode = PIPE_NOWAIT;
    // Each end of a pipe has its own wait mode. Without this the write below would block, since
    // nothing reads from the other end.
    ASSERT_TRUE(SetNamedPipeHandleState(file.get(), &mode, nullptr, nullptr));
    const std::string bytes(64 * 1024, 'x');
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(file.Write(bytes.data(), static_cast<DWORD>(bytes.size())));
    // The system reports the short write as a success, so this code has to come from the output
    // file itself.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WRITE_FAULT));
}

TEST_F(OutputFileTest, NothingOpenMeansNothingWritten)
{
    win32::OutputFile file;
    EXPECT_FALSE(file.Write("x", 1));
    // The caller gets a system error code here too, although no handle ever reached the system.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(file.Flush());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(OutputFileTest, AFailedOpenLeavesTheSystemsReasonAndClosesTheFileBefore)
{
    win32::OutputFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CREATE_NEW));
    // The file now exists, so CREATE_NEW fails. The handle held before is given up even though no
    // new one replaces it.
    EXPECT_FALSE(file.Open(path.c_str(), CREATE_NEW));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_FALSE(file.valid());
    // The first handle, opened without sharing, is gone: the file opens again.
    win32::OutputFile again;
    EXPECT_TRUE(again.Open(path.c_str(), OPEN_EXISTING));
}

TEST_F(OutputFileTest, OthersMayOpenTheFileOnlyAsTheShareModeAllows)
{
    struct ShareCase {
        DWORD share;
        bool readerOpens;
    };
    // The reader asks for read access in both cases, so the writer's share mode alone decides: 0
    // shuts it out, FILE_SHARE_READ lets it in.
    const ShareCase cases[] = {{0, false}, {FILE_SHARE_READ, true}};
    for (const ShareCase &c : cases) {
        win32::OutputFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CREATE_ALWAYS, c.share));
        // The reader must itself share writing, because the output file already holds write
        // access; otherwise the open would fail in both cases.
        win32::KernelHandle reader(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                               nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(reader.valid(), c.readerOpens) << "share mode " << c.share;
    }
}

}  // namespace
