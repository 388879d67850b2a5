/*
 * Helpers that the install phases share for removing files and ending a run. Fail, FailWithError
 * and Refuse each fill the outcome before the log and the callback hear of the error, so the
 * failure is already kept if one of those throws.
 */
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

// A folder passes the existence test, but DeleteFileW does not remove it; the call's result is not
// checked.
void DeleteIfExists(const wchar_t *path)
{
    if (PathExists(path))
        DeleteFileW(path);
}

bool CreateForWriting(win32::OutputFile &file, const wchar_t *path, DWORD disposition)
{
    return file.Open(path, disposition, FILE_SHARE_WRITE);
}

void Fail(WorkerRun &run, const std::wstring &text)
{
    // Unlike Refuse, this leaves outcome->result as it was.
    run.outcome->failure = {text, ERROR_SUCCESS, L""};
    run.log->Line(L"error: " + text);
    run.callback->ReportError(text.c_str());
}

void FailWithError(WorkerRun &run, const std::wstring &text, DWORD error)
{
    run.outcome->failure = {text, error, L""};
    run.log->Line(L"error (system error " + std::to_wstring(error) + L"): " + text);
    run.callback->ReportError(text.c_str());
}

bool Cancelled(WorkerRun &run)
{
    if (!run.callback->CancelRequested())
        return false;
    // The check may be repeated after a cancellation; the flag keeps the log to one line.
    if (!run.cancelLogged)
        run.log->Line(L"cancelled");
    run.cancelLogged = true;
    return true;
}

void Refuse(WorkerRun &run, const std::wstring &text)
{
    run.outcome->result = WorkerResult::Refused;
    run.outcome->failure = {text, ERROR_SUCCESS, L""};
    run.log->Line(L"payload refused: " + text);
    run.callback->ReportError(text.c_str());
}

bool ReachesAnEarlierFile(const std::vector<FileIdentity> &earlier, const wchar_t *path)
{
    FileIdentity identity;
    // A path whose identity cannot be had is no clash: only a proven match answers true.
    return IdentityOfPath(path, identity) && Contains(earlier, identity);
}

}  // namespace worker

}  // namespace plugsetup
