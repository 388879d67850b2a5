#include "worker_run.h"

#include "carried_names.h"
#include "compressed_file_codec.h"
#include "inflated_length.h"
#include "install_finishing.h"
#include "merge_data_inflate.h"
#include "path_text.h"
#include "translate_text.h"
#include "writable_folder.h"

#include <strsafe.h>

#include <algorithm>
#include <cstring>

namespace plugsetup {

namespace worker {

namespace {

// A codec result that tells of this machine (files, memory), not of the stream.
bool IsMachineFault(CodecResult result)
{
    return result == CodecResult::WriteError || result == CodecResult::ReadError ||
           result == CodecResult::OpenError || result == CodecResult::OutOfMemory || result == CodecResult::Stopped;
}

bool ChooseTemporaryFolder(WorkerRun &run)
{
    bool fits;
    if (RunningInProtectedMode()) {
        wchar_t base[MAX_PATH] = {};
        CopyWritableBaseFolder(MAX_PATH, base);
        fits = JoinPath(run.tempFolder, base, L"QTVN\\temp\\");
        if (fits)
            CreateFolderLevels(run.tempFolder);
    } else {
        // The call fills a MAX_PATH buffer; a longer answer does not fit.
        wchar_t temp[MAX_PATH];
        DWORD length = GetTempPathW(MAX_PATH, temp);
        fits = length > 0 && length < MAX_PATH;
        if (fits)
            run.tempFolder.assign(temp, length);
    }
    if (!fits)
        run.tempFolder.clear();
    OutputDebugStringW(run.tempFolder.c_str());
    return fits;
}

// Eight hexadecimal digits, a temporary file's name.
std::wstring HexName(DWORD value)
{
    wchar_t name[9];
    return SUCCEEDED(StringCchPrintfW(name, 9, L"%08X", unsigned(value))) ? name : L"";
}

bool NameTemporaryFiles(WorkerRun &run)
{
    DWORD first = GetTickCount();
    DWORD second = GetTickCount() * 12345u / 8725u;
    if (!JoinPath(run.payloadPath, run.tempFolder, HexName(first)) ||
        !JoinPath(run.containerPath, run.tempFolder, HexName(second))) {
        run.payloadPath.clear();
        run.containerPath.clear();
        return false;
    }
    DeleteIfExists(run.payloadPath.c_str());
    DeleteIfExists(run.containerPath.c_str());
    return true;
}

// Writes the carried container unchanged to the payload path.
Next WritePayloadFile(WorkerRun &run)
{
    const void *bytes = run.input->payload.bytes;
    DWORD size = run.input->payload.size;
    if (!bytes || size == 0) {
        Refuse(run, TranslateText("Fail to extract the data, extracting process aborted!"));
        return Next::CleanUp;
    }
    if (!CreateForWriting(run.outputFile, run.payloadPath.c_str(), CREATE_ALWAYS)) {
        Fail(run, TranslateText(kCreateTemporaryFailed));
        return Next::CleanUp;
    }
    if (!run.outputFile.Write(bytes, size)) {
        FailWithError(run, TranslateText("Writing data error, extracting process aborted!"), GetLastError());
        return Next::CleanUp;
    }
    run.outputFile.Close();
    return Next::Go;
}

// Every name of the checked image, and the main component's, in wide text.
MergeCheck WidenNames(WorkerRun &run)
{
    const auto *records = reinterpret_cast<const FileRecord *>(run.image.bytes() + sizeof(MergeDataFile));
    run.names.assign(run.header.fileCount, std::wstring());
    for (uint32_t i = 0; i < run.header.fileCount; ++i) {
        MergeCheck check = WidenCarriedName(records[i].fileName, run.names[i]);
        if (check != MergeCheck::Ok)
            return check;
    }
    if (run.header.mainFileName[0] == '\0')
        return MergeCheck::Ok;
    return WidenCarriedName(run.header.mainFileName, run.mainName);
}

// Reads the inflated container whole and checks it before any record is used.
Next ReadContainer(WorkerRun &run)
{
    run.openFile.Reset(
        CreateFileW(run.containerPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!run.openFile.valid()) {
        Fail(run, UntranslatedText("Fail to read temporary data file, updating extracting aborted!"));
        return Next::CleanUp;
    }
    run.imageLength = GetFileSize(run.openFile.get(), nullptr);
    if (run.imageLength == 0) {
        Refuse(run, UntranslatedText("No data in the decompressed data file, extracting process aborted!"));
        return Next::CleanUp;
    }
    uint32_t badRecord = 0;
    MergeCheck sized = CheckInflatedLength(run.openFile.get(), badRecord);
    if (sized != MergeCheck::Ok) {
        Refuse(run, UntranslatedText(MergeCheckMessage(sized)));
        return Next::Rollback;
    }
    if (run.imageLength == INVALID_FILE_SIZE || !run.image.Allocate(run.imageLength))
        return Next::Rollback;
    DWORD read = 0;
    if (!ReadFile(run.openFile.get(), run.image.bytes(), run.imageLength, &read, nullptr) ||
        read != run.imageLength) {
        FailWithError(run, UntranslatedText("Fail to read temporary data file, updating extracting aborted!"), GetLastError());
        return Next::Rollback;
    }
    run.openFile.Close();
    DeleteFileW(run.containerPath.c_str());

    std::memcpy(&run.header, run.image.bytes(), std::min<size_t>(run.imageLength, sizeof run.header));
    if (run.header.fileCount == 0) {
        Refuse(run, TranslateText("No file require to extract, process aborted!"));
        return Next::CleanUp;
    }
    size_t folderLength = std::max(run.tempFolder.size(), run.input->targetFolder.size());
    MergeCheck check = CheckMergeDataFile(run.image.bytes(), run.imageLength, folderLength, &badRecord);
    // An empty record is reported by the extraction when it reaches it.
    if (check != MergeCheck::Ok && check != MergeCheck::EmptyFile) {
        Refuse(run, UntranslatedText(MergeCheckMessage(check)));
        return Next::Rollback;
    }
    check = WidenNames(run);
    if (check != MergeCheck::Ok) {
        Refuse(run, UntranslatedText(MergeCheckMessage(check)));
        return Next::Rollback;
    }
    // Without the player control there is nothing to register, no entry to
    // write and no installer to keep: nothing of it is installed.
    if (run.mainName.empty()) {
        Refuse(run, UntranslatedText("The payload carries no player control, extracting process aborted!"));
        return Next::Rollback;
    }
    // The check has kept the table inside the image, so the size cannot wrap.
    if (!run.table.Allocate(SIZE_T(run.header.fileCount) * sizeof(FileRecord)))
        return Next::Rollback;
    std::memcpy(run.table.bytes(), run.image.bytes() + sizeof(MergeDataFile),
                size_t(run.header.fileCount) * sizeof(FileRecord));
    run.log->Line(L"payload accepted: " + std::to_wstring(run.header.fileCount) + L" files");
    // An install removes it once committed; an uninstall, now.
    if (!run.transaction)
        RemoveOldPlayerControl(*run.log);
    return Next::Go;
}

}  // namespace

Next Prepare(WorkerRun &run)
{
    RunCallback &callback = *run.callback;
    callback.StartProgress();
    callback.SetStatus(TranslateText("Preparing data file...").c_str());
    if (Cancelled(run) || Cancelled(run))
        return Next::CleanUp;
    callback.ShowPercent(25);

    if (!ChooseTemporaryFolder(run) || !NameTemporaryFiles(run)) {
        Fail(run, TranslateText(kCreateTemporaryFailed));
        return Next::CleanUp;
    }
    if (Cancelled(run))
        return Next::CleanUp;
    callback.ShowPercent(50);
    callback.SetStatus(TranslateText("Extracting file information...").c_str());
    if (WritePayloadFile(run) != Next::Go)
        return Next::CleanUp;
    if (Cancelled(run))
        return Next::CleanUp;

    callback.ShowPercent(75);
    callback.SetStatus(TranslateText("Decompress merge data file...").c_str());
    MergeInflation inflation = InflateMergeDataFile(run.payloadPath.c_str(), run.containerPath.c_str());
    if (inflation.result == CodecResult::Refused) {
        Refuse(run, UntranslatedText(MergeCheckMessage(inflation.refusal)));
        return Next::CleanUp;
    }
    if (inflation.result != CodecResult::Ok) {
        // A container file that cannot be written is this machine's fault,
        // anything else the stream's.
        std::wstring text = TranslateText("Fail to decompress the data, extracting process aborted!");
        if (IsMachineFault(inflation.result))
            FailWithError(run, text, DWORD(inflation.systemError));
        else
            Refuse(run, text);
        return Next::CleanUp;
    }
    DeleteFileW(run.payloadPath.c_str());
    callback.ShowPercent(100);
    callback.SetStatus(L"");
    if (Cancelled(run))
        return Next::CleanUp;

    callback.ShowPercent(0);
    callback.SetStatus(TranslateText("Initialize file information...").c_str());
    Next next = ReadContainer(run);
    if (next != Next::Go)
        return next;
    callback.SetStatus(TranslateText("Extracting file information...").c_str());
    return Next::Go;
}

}  // namespace worker

}  // namespace plugsetup
