// The install journal on the disk: made with its header and first record
// in one write, each record after it written and flushed before the step it
// announces, read back whole.
#pragma once

#include "journal_format.h"
#include "output_file.h"

#include <windows.h>

#include <string>

namespace plugsetup {

// A path or a name as a journal field, and back; false for a field that
// holds no text of the system's.
std::string JournalField(const std::wstring &text);
bool WideFromJournalField(const std::string &field, std::wstring &text);

// The whole journal at `path`; false with the system's error in
// GetLastError (ERROR_FILE_TOO_LARGE for one no run could have written).
bool ReadJournalBytes(const std::wstring &path, std::string &bytes);

class JournalFile {
public:
    // A new journal holding `first` after its header.
    bool Create(const std::wstring &path, const JournalRecord &first);
    // An existing journal taken up again: a record cut short at its end is
    // cut off first, so that the next record is a line of its own.
    bool Reopen(const std::wstring &path, const ParsedJournal &parsed);
    // False with the system's error in GetLastError.
    bool Append(const JournalRecord &record);
    void Close() { file_.Close(); }
    bool open() const { return file_.valid(); }

private:
    bool WriteAndFlush(const std::string &bytes);

    win32::OutputFile file_;
    uint32_t next_ = 1;
};

}  // namespace plugsetup
