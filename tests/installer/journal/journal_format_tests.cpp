/*
 * Checks that journal records survive the trip through their text form, and that spoiled bytes are
 * told apart from a write cut short. UpdateRecords gives the records, Encode numbers them and puts
 * them after the header, and ParseJournal reads the bytes back for comparison; the tests of cut,
 * changed or reordered journals alter the bytes in between. Two results are kept apart: tornTail
 * for an unfinished last line, damaged for complete lines that do not verify.
 */
#include "journal_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace plugsetup;

namespace {

// A journal as an update run writes it, with names that would end a field
// or a line if they were not escaped.
std::vector<JournalRecord> UpdateRecords()
{
    // The first value record gives its string a length of 5 because the text holds a zero byte, at
    // which a plain literal would end. Empty fields are here too, since they must come back as
    // fields and not vanish.
    return {
        {RecordKind::Begin, {}},
        {RecordKind::Folder, {"C:\\Users\\u\\AppData\\Roaming\\QTVN\\setup"}},
        {RecordKind::File, {"C:\\Users\\u\\AppData\\Roaming\\QTVN\\tv\\a b.dll", "C:\\QTVN\\rollback\\backup-1"}},
        {RecordKind::File, {"C:\\QTVN\\tv\\new.ocx", ""}},
        {RecordKind::Register, {"C:\\QTVN\\tv\\\xE6\x92\xAD.ocx"}},
        {RecordKind::Value, {"odd\n1 file C:\\x\tname~%", "1", std::string("v\0\n\r\xff", 5)}},
        {RecordKind::Value, {"", "4", ""}},
        {RecordKind::Entry, {"1", "2"}},
    };
}

std::string Encode(const std::vector<JournalRecord> &records)
{
    std::string bytes = JournalHeader();
    // Sequence numbers start at 1 and rise by one per record; EncodeRecord refuses 0, and
    // ParseJournal reports a gap or a repeat as out of sequence.
    uint32_t sequence = 1;
    for (const JournalRecord &record : records) {
        std::string line;
        EXPECT_TRUE(EncodeRecord(sequence++, record, line));
        bytes += line;
    }
    return bytes;
}

// Compares only the first count records, so want may be the full list when a cut journal holds
// fewer. On a wrong size the ASSERT leaves this function before the loop can index past the end of
// got.
void ExpectRecords(const std::vector<JournalRecord> &got, const std::vector<JournalRecord> &want, size_t count)
{
    ASSERT_EQ(got.size(), count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << i;
        EXPECT_EQ(got[i].fields, want[i].fields) << i;
    }
}

TEST(JournalFormat, RecordsComeBackExactlyAndNoFieldMakesALine)
{
    const std::vector<JournalRecord> records = UpdateRecords();
    const std::string bytes = Encode(records);
    // One line per record and the header: no field brought a line end.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::ptrdiff_t(records.size() + 1));
    ParsedJournal parsed = ParseJournal(bytes);
    EXPECT_FALSE(parsed.damaged) << parsed.damage;
    EXPECT_FALSE(parsed.tornTail);
    ExpectRecords(parsed.records, records, records.size());
}

TEST(JournalFormat, AFieldCountOtherThanTheKindsIsNotWritten)
{
    std::string line;
    EXPECT_FALSE(EncodeRecord(1, {RecordKind::File, {"only the target"}}, line));
    EXPECT_FALSE(EncodeRecord(1, {RecordKind::Commit, {"extra"}}, line));
    EXPECT_FALSE(EncodeRecord(0, {RecordKind::Begin, {}}, line));
}

// A cut anywhere, as a power loss leaves the file: the records wholly on the
// disk, in order, and the journal not damaged; never a record that was not
// written.
TEST(JournalFormat, ACutAtAnyByteKeepsTheWholeRecordsBeforeIt)
{
    const std::vector<JournalRecord> records = UpdateRecords();
    const std::string bytes = Encode(records);
    std::vector<size_t> lineEnds;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            lineEnds.push_back(i + 1);
    }
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        ParsedJournal parsed = ParseJournal(bytes.substr(0, cut));
        EXPECT_FALSE(parsed.damaged) << parsed.damage;
        size_t whole = 0;
        // A cut at 0 gives an empty file, which counts as neither torn nor damaged.
        bool atLineEnd = cut == 0;
        for (size_t end : lineEnds) {
            whole += end <= cut ? 1 : 0;
            atLineEnd = atLineEnd || end == cut;
        }
        EXPECT_EQ(parsed.tornTail, !atLineEnd);
        // The header's line is counted in whole but is no record: a cut right after the header
        // gives whole 1 and no records, a cut after the next line whole 2 and one record. Inside
        // the header whole is 0, where the subtraction would wrap around.
        ExpectRecords(parsed.records, records, whole == 0 ? 0 : whole - 1);
    }
}

// Any byte changed inside a complete line: the journal is damaged, and what
// still verifies is a record that was written, at its place.
TEST(JournalFormat, AnyChangedByteInACompleteLineDamagesTheJournal)
{
    const std::vector<JournalRecord> records = UpdateRecords();
    const std::string bytes = Encode(records);
    // The final newline is left out: without it the last line is no longer complete, so the change
    // would not be inside a complete line.
    for (size_t at = 0; at + 1 < bytes.size(); ++at) {
        // No mask is zero, so the byte always changes. 0x20 turns a letter into its other case, as
        // 'a' 0x61 into 'A' 0x41.
        for (unsigned char flip : {0x01, 0x20, 0xFF}) {
            SCOPED_TRACE("byte " + std::to_string(at) + " xor " + std::to_string(flip));
            std::string changed = bytes;
            changed[at] = char(changed[at] ^ flip);
            ParsedJournal parsed = ParseJournal(changed);
            EXPECT_TRUE(parsed.damaged);
            EXPECT_LT(parsed.records.size(), records.size());
            for (const JournalRecord &record : parsed.records) {
                bool written = false;
                for (const JournalRecord &original : records)
                    written = written || (original.kind == record.kind && original.fields == record.fields);
                EXPECT_TRUE(written);
            }
        }
    }
}

TEST(JournalFormat, ForeignOrOtherVersionBytesAreDamaged)
{
    const std::string body = Encode(UpdateRecords()).substr(JournalHeader().size());
    struct Case {
        const char *name;
        std::string bytes;
        const char *damage;
    };
    // The last two cases keep each line intact and spoil only the order: the repeated first record
    // carries 1 where 9 is due after eight records, and without its first line the body starts at
    // 2.
    const Case cases[] = {
        {"garbage", "\x13\x37 garbage\nmore\n", "not a journal header"},
        {"the old text journal", "begin\nfile\tC:\\a\t\n", "not a journal header"},
        {"a later version", std::string(kJournalMagic) + "3\n" + body, "unknown journal version"},
        {"a record repeated", Encode(UpdateRecords()) + body.substr(0, body.find('\n') + 1), "out of sequence"},
        {"a record left out", JournalHeader() + body.substr(body.find('\n') + 1), "out of sequence"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ParsedJournal parsed = ParseJournal(c.bytes);
        EXPECT_TRUE(parsed.damaged);
        EXPECT_NE(parsed.damage.find(c.damage), std::string::npos) << parsed.damage;
    }
}

TEST(JournalFormat, OnlyTheCanonicalEscapeIsRead)
{
    struct Case {
        const char *text;
        bool valid;
        std::string field;
    };
    // Each field has one accepted spelling. An empty field is written as '~', so a field that
    // really is '~' has to be written %7E.
    const Case cases[] = {
        {"~", true, ""},
        {"a%20b", true, "a b"},
        {"%7E%25%0A", true, "~%\n"},
        {"%FF", true, "\xff"},
        {"", false, ""},
        {"%41", false, ""},   // 'A' needs no escape
        {"%0a", false, ""},   // lowercase hex
        {"%0", false, ""},    // cut short
        {"%", false, ""},
        {"a~", false, ""},    // '~' stands only alone
        {"a\tb", false, ""},  // a raw control byte
        {"\xe6\x92\xad", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::string field;
        EXPECT_EQ(UnescapeField(c.text, field), c.valid);
        if (c.valid) {
            EXPECT_EQ(field, c.field);
            EXPECT_EQ(EscapeField(field), c.text);
        }
    }
}

}  // namespace
