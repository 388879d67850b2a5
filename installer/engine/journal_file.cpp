/*
 * Puts a run's journal on the disk record by record and reads it back as one block of bytes.
 * Create or Reopen opens the file and sets the number the next record carries. Append encodes its
 * record under that number and flushes it before returning, so a caller may begin the announced
 * step once Append has returned true.
 */
#include "journal_file.h"

#include "journal_text.h"
#include "system_handles.h"

namespace plugsetup {

namespace {

// Far more than the records of any run: a bigger file is not our journal.
constexpr LONGLONG kLargestJournal = 16 * 1024 * 1024;

}  // namespace

std::string JournalField(const std::wstring &text)
{
    // wchar_t is a 16-bit UTF-16 unit on Windows, so the units are copied one for one.
    return FieldFromUtf16(std::u16string(text.begin(), text.end()));
}

bool WideFromJournalField(const std::string &field, std::wstring &text)
{
    std::u16string units;
    if (!Utf16FromField(field, units))
        return false;
    text.assign(units.begin(), units.end());
    return true;
}

bool ReadJournalBytes(const std::wstring &path, std::string &bytes)
{
    win32::KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return false;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size))
        return false;
    if (size.QuadPart > kLargestJournal) {
        // No system call has failed here, so the error is set by hand for the caller that reads
        // GetLastError.
        SetLastError(ERROR_FILE_TOO_LARGE);
        return false;
    }
    bytes.assign(size_t(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file skips the read and succeeds with no bytes; a short read counts as a failure.
    if (!bytes.empty() && (!ReadFile(file.get(), &bytes[0], DWORD(bytes.size()), &read, nullptr) || read != bytes.size())) {
        if (GetLastError() == ERROR_SUCCESS)
            SetLastError(ERROR_READ_FAULT);
        return false;
    }
    return true;
}

bool JournalFile::Create(const std::wstring &path, const JournalRecord &first)
{
    std::string line;
    next_ = 1;
    if (!EncodeRecord(next_, first, line) || !file_.Open(path.c_str(), CREATE_ALWAYS, FILE_SHARE_READ))
        return false;
    ++next_;
    return WriteAndFlush(JournalHeader() + line);
}

bool JournalFile::Reopen(const std::wstring &path, const ParsedJournal &parsed)
{
    if (parsed.wholeLength == 0 || !file_.Open(path.c_str(), OPEN_EXISTING, FILE_SHARE_READ))
        return false;
    LARGE_INTEGER end;
    end.QuadPart = LONGLONG(parsed.wholeLength);
    next_ = parsed.nextSequence;
    // SetEndOfFile cuts at the file pointer, so the pointer has to be moved first.
    if (!SetFilePointerEx(file_.get(), end, nullptr, FILE_BEGIN) || !SetEndOfFile(file_.get())) {
        file_.Close();
        return false;
    }
    return true;
}

bool JournalFile::Append(const JournalRecord &record)
{
    std::string line;
    if (!EncodeRecord(next_, record, line)) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    ++next_;
    return WriteAndFlush(line);
}

bool JournalFile::WriteAndFlush(const std::string &bytes)
{
    return file_.Write(bytes.data(), DWORD(bytes.size())) && file_.Flush();
}

}  // namespace plugsetup
