/*
 * Unpacks the files held in the container image into the temporary folder, one record after the
 * other. Their contents lie back to back behind the header and the record table, so a running
 * offset finds each one. The identity of each file made is remembered, which lets a later name
 * that reaches the same file be refused. An error or a cancellation ends the loop with
 * Next::Rollback.
 */
#include "worker_run.h"

#include "installer_texts.h"
#include "path_text.h"
#include "translate_text.h"

namespace plugsetup {

namespace worker {

namespace {

// Creates a record's temporary copy as a new file; a file of that name that
// this run did not make (left by an earlier run) is replaced as before.
Next CreateTemporaryCopy(WorkerRun &run)
{
    // CREATE_NEW fails on an existing file, which gives the chance to see whose it is before
    // anything is overwritten.
    bool created = CreateForWriting(run.outputFile, run.extractedPath.c_str(), CREATE_NEW);
    if (!created && GetLastError() == ERROR_FILE_EXISTS) {
        // Two different names can reach one file, for instance through a short name; replacing it
        // would destroy the content of an earlier record.
        if (ReachesAnEarlierFile(run.extractedFiles, run.extractedPath.c_str())) {
            Refuse(run, UntranslatedText(MergeCheckMessage(MergeCheck::DuplicateName)));
            return Next::Rollback;
        }
        created = CreateForWriting(run.outputFile, run.extractedPath.c_str(), CREATE_ALWAYS);
    }
    FileIdentity identity;
    if (!created || !IdentityOfOpenFile(run.outputFile.get(), identity)) {
        Fail(run, kCreateDataFileFailed);
        return Next::Rollback;
    }
    run.extractedFiles.push_back(identity);
    return Next::Go;
}

}  // namespace

// Re-creates every carried file, with its time stamps, in the temporary folder.
Next Extract(WorkerRun &run)
{
    const unsigned char *image = run.image.bytes();
    uint32_t bodyOffset = uint32_t(sizeof(MergeDataFile) + sizeof(FileRecord) * run.header.fileCount);
    for (uint32_t i = 0; i < run.header.fileCount; ++i) {
        run.currentIndex = i;
        const FileRecord &record = run.Record(i);
        if (!JoinPath(run.extractedPath, run.tempFolder, run.names[i])) {
            Fail(run, kCreateDataFileFailed);
            return Next::Rollback;
        }
        if (CreateTemporaryCopy(run) != Next::Go)
            return Next::Rollback;
        // Counted as soon as the file exists, before its size check and write, so that a copy that
        // fails there is included.
        run.extracted = i + 1;
        if (record.sizeLow == 0) {
            Refuse(run, UntranslatedText("Invalid data file size, extracting process aborted!"));
            return Next::Rollback;
        }
        if (!run.outputFile.Write(image + bodyOffset, record.sizeLow)) {
            FailWithError(run, TranslateText("Writing data error, extracting process aborted!"), GetLastError());
            return Next::Rollback;
        }
        FILETIME created = {record.creationTime.low, record.creationTime.high};
        FILETIME accessed = {record.lastAccessTime.low, record.lastAccessTime.high};
        FILETIME modified = {record.lastWriteTime.low, record.lastWriteTime.high};
        // Set after the write, which would otherwise change the modified time again. The result is
        // not checked: a file without its time stamps does not stop the run.
        SetFileTime(run.outputFile.get(), &created, &accessed, &modified);
        run.outputFile.Close();
        run.log->Line(L"extracted " + run.names[i] + L" (" + std::to_wstring(record.sizeLow) + L" bytes)");
        bodyOffset += record.sizeLow;
        run.callback->ShowPercent(PercentOf(i + 1, run.header.fileCount));
        if (Cancelled(run))
            return Next::Rollback;
    }
    return Next::Go;
}

}  // namespace worker

}  // namespace plugsetup
