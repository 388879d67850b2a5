#include "worker_run.h"

namespace plugsetup {

namespace worker {

namespace {

// A file or a folder.
bool PathExists(const wchar_t *path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void ReservePaths(WorkerRun &run)
{
    for (std::wstring *path : {&run.tempFolder, &run.payloadPath, &run.containerPath, &run.extractedPath,
                               &run.targetPath, &run.rollbackPath})
        path->reserve(MAX_PATH);
}

void DeleteIfExists(const wchar_t *path)
{
    if (PathExists(path))
        DeleteFileW(path);
}

bool CreateForWriting(win32::OutputFile &file, const wchar_t *path, DWORD disposition)
{
    return file.Open(path, disposition, FILE_SHARE_WRITE);
}

void Fail(WorkerRun &run, const char *text)
{
    run.log->AnsiLine(L"error: ", text);
    run.callback->ReportError(text);
}

void FailWithError(WorkerRun &run, const char *text, DWORD error)
{
    run.log->AnsiLine(L"error (system error " + std::to_wstring(error) + L"): ", text);
    run.callback->ReportError(text);
}

bool Cancelled(WorkerRun &run)
{
    if (!run.callback->CancelRequested())
        return false;
    if (!run.cancelLogged)
        run.log->Line(L"cancelled");
    run.cancelLogged = true;
    return true;
}

void Refuse(WorkerRun &run, const char *text)
{
    run.outcome.result = WorkerResult::Refused;
    run.log->AnsiLine(L"payload refused: ", text);
    run.callback->ReportError(text);
}

bool ReachesAnEarlierFile(const std::vector<FileIdentity> &earlier, const wchar_t *path)
{
    FileIdentity identity;
    return IdentityOfPath(path, identity) && Contains(earlier, identity);
}

}  // namespace worker

}  // namespace plugsetup
