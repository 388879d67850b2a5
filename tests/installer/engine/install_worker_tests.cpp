// The install worker stopped part-way, run in this process: cancelled during
// the extraction or the copying, or out of memory while asking about a file
// it could not replace. Each stop goes through the rollback and the
// clean-up: the bar goes back to 0, no temporary copy is left, every file of
// the install folder holds again what it held before, and OK is pressed
// once with no component recorded.
#include "carried_payload.h"
#include "dialog_controls.h"
#include "import_patch.h"
#include "installation_state.h"
#include "installer_driver.h"
#include "journal_replay.h"
#include "run_log.h"
#include "silent_callback.h"
#include "wine_paths.h"
#include "worker_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

using namespace plugsetup;

// Allocations fail on one thread once a test names it: how the worker meets
// a system out of memory.
std::atomic<DWORD> FailAllocationsOnThread{0};

void *operator new(std::size_t size)
{
    if (FailAllocationsOnThread.load() == GetCurrentThreadId())
        throw std::bad_alloc();
    if (void *block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

const std::string kOldContent = "old";

// Where the worker stops.
struct StopCase {
    const char *name;
    // Acts on the update that marks the stopping point; true once it has.
    bool (*act)(const ControlUpdate &update, const Payload &payload, WorkerHarness &harness, HANDLE &locked);
    // The rollback itself cannot run (no memory): the next run finishes it.
    bool leftToNextRun;
};

bool Seen(const std::vector<ControlUpdate> &updates, int id, const std::string &text)
{
    for (const ControlUpdate &update : updates) {
        if (update.id == id && update.text == text)
            return true;
    }
    return false;
}

std::string CopyingStatus(const Payload &payload, size_t index)
{
    return "Copying ...\\" + payload.files[index].name;
}

// At the first copy: the copy fails on the locked file, and the box that
// would ask the user needs memory.
bool LockFirstTarget(const ControlUpdate &update, const Payload &payload, const WorkerHarness &harness,
                     HANDLE &locked)
{
    if (update.id != IDC_STATUS || update.text != CopyingStatus(payload, 0))
        return false;
    std::string target = Narrow(harness.targetFolder()) + payload.files[0].name;
    locked = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    return true;
}

const StopCase kStops[] = {
    {"cancelled after the second file is extracted",
     [](const ControlUpdate &update, const Payload &, WorkerHarness &harness, HANDLE &) {
         if (update.id != IDC_PERCENT || update.text != "50%" ||
             !Seen(harness.updates(), IDC_STATUS, "Initialize file information..."))
             return false;
         harness.Cancel();
         return true;
     },
     false},
    {"cancelled after the second file is copied",
     [](const ControlUpdate &update, const Payload &payload, WorkerHarness &harness, HANDLE &) {
         if (update.id != IDC_STATUS || update.text != CopyingStatus(payload, 1))
             return false;
         harness.Cancel();
         return true;
     },
     false},
    {"out of memory when asking about a file in use",
     [](const ControlUpdate &update, const Payload &payload, WorkerHarness &harness, HANDLE &locked) {
         if (!LockFirstTarget(update, payload, harness, locked))
             return false;
         FailAllocationsOnThread = harness.workerThreadId();
         return true;
     },
     true},
};

TEST(InstallWorker, StopsEndThroughTheRollbackAndTheCleanUp)
{
    ScratchFolderBelow scratch(TempFolder());
    Payload payload;
    ASSERT_TRUE(ReadPayload(WinePath(SETUP_BIN), scratch.path(), payload));
    ASSERT_GE(payload.files.size(), 4u);
    DeleteFileA((scratch.path() + "container.bin").c_str());

    for (const StopCase &stop : kStops) {
        SCOPED_TRACE(stop.name);
        ScratchFolderBelow target(scratch.path());
        const std::string tv = target.path() + "tv\\";
        ASSERT_TRUE(CreateDirectoryA(tv.c_str(), nullptr));
        for (const CarriedFile &file : payload.files) {
            ASSERT_TRUE(WriteWholeFile(tv + file.name, kOldContent));
            // What an earlier run left would hide what this one leaves.
            DeleteFileA((TempFolder() + file.name).c_str());
        }
        std::vector<std::string> tempBefore = FilesIn(TempFolder());

        WorkerHarness harness(target.path());
        HANDLE locked = INVALID_HANDLE_VALUE;
        bool acted = false;
        size_t stopAt = 0;
        harness.onUpdate = [&](const ControlUpdate &update) {
            if (!acted && stop.act(update, payload, harness, locked)) {
                acted = true;
                stopAt = harness.updates().size();
            }
        };
        bool ended = harness.Run(kRunMs);
        FailAllocationsOnThread = 0;
        if (locked != INVALID_HANDLE_VALUE)
            CloseHandle(locked);
        ASSERT_TRUE(ended);
        ASSERT_TRUE(acted);

        EXPECT_EQ(harness.okPressed(), 1);
        EXPECT_FALSE(harness.outcome().installed.ComponentsReady());
        std::vector<std::string> statuses = StatusTexts(harness.updates());
        EXPECT_EQ(statuses.back(), "Rollback the updated file...");
        // After the stop the bar only goes down, ends at 0, and the percentage is emptied.
        int last = 100, lastPosition = -1;
        std::string lastPercent = "-";
        for (size_t i = stopAt; i < harness.updates().size(); ++i) {
            const ControlUpdate &update = harness.updates()[i];
            if (update.id == IDC_PROGRESS) {
                EXPECT_LE(update.position, last);
                last = lastPosition = update.position;
            } else if (update.id == IDC_PERCENT) {
                lastPercent = update.text;
            }
        }
        EXPECT_EQ(lastPosition, 0);
        EXPECT_EQ(lastPercent, "");

        EXPECT_EQ(FilesIn(TempFolder()), tempBefore) << "temporary copies left behind";
        const std::string journal = target.path() + "rollback";
        EXPECT_EQ(GetFileAttributesA(journal.c_str()) != INVALID_FILE_ATTRIBUTES, stop.leftToNextRun);
        RunLog noLog;
        EXPECT_NE(RecoverInterruptedRun(Widen(target.path()), noLog), Settled::Incomplete);
        for (size_t i = 0; i < payload.files.size(); ++i) {
            std::string bytes;
            ASSERT_TRUE(ReadWholeFile(tv + payload.files[i].name, bytes));
            EXPECT_EQ(bytes, kOldContent) << payload.files[i].name;
        }
        EXPECT_EQ(GetFileAttributesA(journal.c_str()), INVALID_FILE_ATTRIBUTES) << "the journal stayed";
    }
}

// The write that fails: counted down over every WriteFile the worker and
// its journal make; the one that reaches zero answers "disk full".
std::atomic<int> WritesBeforeFullDisk{0};
using WriteFileFunction = BOOL(WINAPI *)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
WriteFileFunction RealWriteFile = nullptr;

BOOL WINAPI WriteFileOnAFillingDisk(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped)
{
    if (WritesBeforeFullDisk.fetch_sub(1) == 1) {
        if (written)
            *written = 0;
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return RealWriteFile(file, bytes, count, written, overlapped);
}

// One update into a folder of older files, with the disk full at write
// `failing` (counted over the worker's and the journal's writes); the next
// run's recovery follows. Answers how many writes were left uncounted.
int RunOnAFillingDisk(const Payload &payload, const std::string &folder, int failing, WorkerOutcome &outcome)
{
    ScratchFolderBelow target(folder);
    const std::string tv = target.path() + "tv\\";
    EXPECT_TRUE(CreateDirectoryA(tv.c_str(), nullptr));
    for (const CarriedFile &file : payload.files)
        EXPECT_TRUE(WriteWholeFile(tv + file.name, kOldContent));
    const WorkerInput input = {Widen(tv), FindCarriedPayload(GetModuleHandleW(nullptr))};
    RunLog log;
    SilentCallback callback;
    int left = 0;
    {
        InstallTransaction transaction(Widen(target.path()), log);
        WritesBeforeFullDisk = failing;
        ImportPatch patch("KERNEL32.dll", "WriteFile", reinterpret_cast<void *>(&WriteFileOnAFillingDisk));
        EXPECT_TRUE(patch.active());
        RunInstallWorker(input, callback, log, &transaction, outcome);
        left = WritesBeforeFullDisk;
        WritesBeforeFullDisk = 0;
        if (left > 0)
            transaction.Commit();
    }
    EXPECT_NE(RecoverInterruptedRun(Widen(target.path()), log), Settled::Incomplete);
    EXPECT_EQ(GetFileAttributesA((target.path() + "rollback").c_str()), INVALID_FILE_ATTRIBUTES);
    if (left <= 0) {
        for (const CarriedFile &file : payload.files) {
            std::string bytes;
            EXPECT_TRUE(ReadWholeFile(tv + file.name, bytes));
            EXPECT_EQ(bytes, kOldContent) << file.name;
        }
    }
    return left;
}

// A full disk at the writes of an update, the journal's own among them: the
// run fails (never "payload refused") and the previous files are back, with
// no journal left once the next run has looked. The first writes (payload,
// journal, first inflated pieces), a spread through the middle and the last
// ones (extraction, journal, copies) each fail in turn.
TEST(InstallWorker, AFullDiskAtAnyWriteFailsTheRunAndRestoresTheFiles)
{
    ScratchFolderBelow scratch(TempFolder());
    Payload payload;
    ASSERT_TRUE(ReadPayload(WinePath(SETUP_BIN), scratch.path(), payload));
    DeleteFileA((scratch.path() + "container.bin").c_str());
    RealWriteFile = reinterpret_cast<WriteFileFunction>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "WriteFile")));
    ASSERT_NE(RealWriteFile, nullptr);

    constexpr int kNever = 1 << 30;
    WorkerOutcome outcome;
    const int total = kNever - RunOnAFillingDisk(payload, scratch.path(), kNever, outcome);
    ASSERT_EQ(outcome.result, WorkerResult::Done);
    std::vector<int> failingWrites;
    for (int at = 1; at <= total; at += at < 24 || at > total - 12 ? 1 : std::max(1, total / 12))
        failingWrites.push_back(at);
    for (int failing : failingWrites) {
        SCOPED_TRACE("write " + std::to_string(failing) + " of " + std::to_string(total) + " fails");
        EXPECT_LE(RunOnAFillingDisk(payload, scratch.path(), failing, outcome), 0);
        EXPECT_EQ(outcome.result, WorkerResult::Failed);
    }
}

}  // namespace
