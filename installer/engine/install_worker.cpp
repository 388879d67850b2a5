#include "install_worker.h"

#include "first_argument.h"
#include "installer_texts.h"
#include "path_text.h"
#include "translate_text.h"
#include "worker_run.h"

namespace plugsetup {

namespace worker {
namespace {

// Records the component paths: the finishing sequence runs only when all fit.
void RecordComponents(WorkerRun &run)
{
    if (run.mainName.empty())
        return;
    const std::wstring &folder = run.input->targetFolder;
    std::wstring player, support, update;
    // Joined into locals first: when one path does not fit, none of them reaches the outcome.
    if (!JoinPath(player, folder, run.mainName) || !JoinPath(support, folder, kSupportLibraryName) ||
        !JoinPath(update, folder, kUpdateLibraryName)) {
        Fail(run, kCreateDataFileFailed);
        return;
    }
    InstallResult &installed = run.outcome->installed;
    installed.targetFolder = folder;
    installed.helperLibrary = support;
    installed.updateHelper = update;
    installed.playerControl = player;
    OutputDebugStringW(player.c_str());
    ULONGLONG carried = 0;
    for (uint32_t i = 0; i < run.header.fileCount; ++i)
        carried += run.Record(i).sizeLow;
    // Rounded up to whole KiB: 1 byte counts as 1, 1024 as 1 and 1025 as 2.
    installed.carriedKiB = DWORD((carried + 1023) / 1024);
}

Next Complete(WorkerRun &run)
{
    if (Cancelled(run))
        return Next::CleanUp;
    run.callback->ShowPercent(50);
    if (Cancelled(run))
        return Next::CleanUp;
    run.callback->ShowPercent(100);
    // An uninstall's files are unpacked only to be removed: its status line
    // tells the removal, which follows.
    if (!run.uninstallSwitch) {
        run.callback->SetStatus(TranslateText("Update completed.").c_str());
        run.callback->SetStatus(TranslateText("All files successfully ready.").c_str());
    }
    run.outcome->result = WorkerResult::Done;
    RecordComponents(run);
    return Next::CleanUp;
}

// Removes the temporary copies this run made: those the copy phase has not
// reached yet, then from the current record down, the bar following.
void Rollback(WorkerRun &run)
{
    run.callback->SetStatus(run.rollbackStatus.c_str());
    run.outputFile.Close();
    if (!run.table.bytes())
        return;
    std::wstring &copy = run.rollbackPath;
    // With 5 extracted and the current index 2, this loop deletes 4 and 3 and the next one 2, 1
    // and 0. The test comes before the decrement, so the unsigned index reaches 0 without wrapping
    // inside the body.
    for (uint32_t j = run.extracted; j-- > run.currentIndex + 1;) {
        if (JoinPath(copy, run.tempFolder, run.names[j]))
            DeleteFileW(copy.c_str());
    }
    for (uint32_t j = run.currentIndex + 1; j-- > 0;) {
        run.callback->SetBar(int(PercentOf(j, run.header.fileCount)));
        if (JoinPath(copy, run.tempFolder, run.names[j]))
            DeleteFileW(copy.c_str());
    }
}

void CleanUp(WorkerRun &run)
{
    run.openFile.Close();
    run.outputFile.Close();
    run.table.Free();
    run.image.Free();
    for (const std::wstring *path : {&run.payloadPath, &run.containerPath, &run.extractedPath}) {
        if (!path->empty())
            DeleteFileW(path->c_str());
    }
    run.callback->WorkerEnded(run.twiceSwitch);
}

Next RunPhases(WorkerRun &run)
{
    ReservePaths(run);
    run.uninstallSwitch = FirstArgumentIs('u');
    run.twiceSwitch = FirstArgumentIs('a');
    // Translated before any phase runs: Rollback may follow an exception and then only has to show
    // the finished text.
    run.rollbackStatus = TranslateText("Rollback the updated file...");
    Next next = Prepare(run);
    if (next == Next::Go)
        next = Extract(run);
    if (next == Next::Go)
        next = CopyToTarget(run);
    if (next == Next::Go)
        next = Complete(run);
    return next;
}

}  // namespace
}  // namespace worker

void RunInstallWorker(const WorkerInput &input, RunCallback &callback, RunLog &log, InstallTransaction *transaction,
                      WorkerOutcome &outcome)
{
    using namespace worker;
    outcome = WorkerOutcome();
    WorkerRun run;
    run.input = &input;
    run.outcome = &outcome;
    run.callback = &callback;
    run.log = &log;
    run.transaction = transaction;

    // An exception leaves this value in place, so a run that ended part-way also deletes its
    // temporary copies.
    Next next = Next::Rollback;
    bool endedPartWay = false;
    try {
        next = RunPhases(run);
    } catch (...) {
        endedPartWay = true;
    }
    if (next == Next::Rollback)
        Rollback(run);
    try {
        if (endedPartWay)
            log.Line(L"error: the run ended part-way");
    } catch (...) {
    }
    // Whatever this run copied or replaced goes back before OK is pressed.
    // Without memory even for that, the journal (closed first thing) stays
    // for the next run.
    try {
        if (run.outcome->result != WorkerResult::Done && transaction)
            transaction->RollBack();
    } catch (...) {
    }
    CleanUp(run);
}

}  // namespace plugsetup
