// The install journal as bytes on the disk. A header line names the format
// and its version; each record after it is one line
//
//   <crc32, 8 lowercase hex digits> <sequence> <kind> <field>...\n
//
// whose checksum covers everything between the first space and the line
// end, and whose sequence counts from 1. Every field is escaped (see
// EscapeField), so no byte of a path, a value name or a value's data can
// end a field or a line. A record is acted on only when it verifies. A last
// line without its line end is a record the disk never fully received (a
// power loss while it was written): its step was never started, so it is
// ignored. Anything else that does not verify makes the journal damaged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plugsetup {

inline constexpr char kJournalMagic[] = "QTVN-journal ";
inline constexpr char kJournalVersion[] = "2";

// The kinds of record and their fields:
//   Begin                               the journal exists
//   Folder   path                       about to create this folder
//   File     target backup              about to write target; backup holds
//                                       its previous content ("" for none)
//   Register path                       about to (un)register this component
//   Value    name type data             a value of the entry as it was before
//   Entry    existed count              about to write the entry; existed is
//                                       "1" or "0", count the Value records
//                                       that hold its previous values
//   Commit                              the run succeeded: only clean up
//   Finished                            the rollback has ended: only clean up
enum class RecordKind { Begin, Folder, File, Register, Value, Entry, Commit, Finished };

struct JournalRecord {
    RecordKind kind;
    // Raw bytes: paths and names as UTF-8 (see journal_text.h), data as is.
    std::vector<std::string> fields;
};

// The header line, line end included.
std::string JournalHeader();
// One record as a complete line; false when the field count is not the
// kind's.
bool EncodeRecord(uint32_t sequence, const JournalRecord &record, std::string &line);

// What a journal's bytes say.
struct ParsedJournal {
    // Every record that verified, in order.
    std::vector<JournalRecord> records;
    // The bytes end in a record cut short, which is ignored.
    bool tornTail = false;
    // Something other than a torn last record did not verify: a bad header,
    // an unknown version, a record with a wrong checksum, sequence, kind,
    // field count or escape. The records that verified are still listed.
    bool damaged = false;
    // Where the first damage starts, and what it is.
    size_t damageOffset = 0;
    std::string damage;
    // The bytes up to the last line end, and the sequence a record added
    // after them takes: a journal taken up again is cut there first.
    size_t wholeLength = 0;
    uint32_t nextSequence = 1;
};

ParsedJournal ParseJournal(const std::string &bytes);

// A field as it stands in a line: bytes below '!' or above '~', '%' and '~'
// as %XX (uppercase hex); an empty field as "~".
std::string EscapeField(const std::string &field);
// The reverse, refusing any form EscapeField does not make.
bool UnescapeField(const std::string &text, std::string &field);

}  // namespace plugsetup
