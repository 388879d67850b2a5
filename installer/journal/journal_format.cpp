/*
 * Turns journal records into checksummed text lines and back. EncodeRecord looks the kind up in
 * kKinds, escapes each field and puts the body's checksum in front; ParseJournal checks the
 * header, then hands each whole line to ParseRecord with the sequence it must carry. Both
 * directions rest on the same kind table, escape test and checksum text, so changing one of these
 * changes which existing journals can be read. Damage in a record does not stop the parsing, so
 * good records after it are still listed.
 */
#include "journal_format.h"

#include <zlib.h>

#include <cstring>

namespace plugsetup {

namespace {

struct KindName {
    RecordKind kind;
    const char *name;
    size_t fields;
};

// These names are what stands on the disk. A record whose field count differs from its entry here
// is neither written nor accepted.
constexpr KindName kKinds[] = {
    {RecordKind::Begin, "begin", 0},     {RecordKind::Folder, "folder", 1},
    {RecordKind::File, "file", 2},       {RecordKind::Register, "register", 1},
    {RecordKind::Value, "value", 3},     {RecordKind::Entry, "entry", 2},
    {RecordKind::Commit, "commit", 0},   {RecordKind::Finished, "finished", 0},
};

const KindName *FindKind(RecordKind kind)
{
    for (const KindName &entry : kKinds) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

const KindName *FindKind(const std::string &name)
{
    for (const KindName &entry : kKinds) {
        if (name == entry.name)
            return &entry;
    }
    return nullptr;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Spaces and line ends split records; '~' alone is the empty field.
bool NeedsEscape(unsigned char byte)
{
    // The upper bound takes in '~', DEL and all bytes above, so UTF-8 text beyond ASCII is escaped
    // throughout. '%' is escaped so that it can only start an escape.
    return byte <= ' ' || byte >= '~' || byte == '%';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Lowercase digits are refused, since EscapeField writes uppercase ones.
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

uint32_t Checksum(const char *bytes, size_t length)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; a line is far shorter, but stay exact.
    while (length > 0) {
        uInt chunk = length > 0x40000000u ? 0x40000000u : uInt(length);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes), chunk);
        bytes += chunk;
        length -= chunk;
    }
    return uint32_t(crc);
}

std::string ChecksumText(uint32_t crc)
{
    static const char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    // Fills from the right, lowest four bits first, so leading zeros stay: 0x2F gives "0000002f".
    for (int i = 7; i >= 0; --i, crc >>= 4)
        text[size_t(i)] = digits[crc & 15];
    return text;
}

// A sequence number as written: decimal, no sign, no leading zero.
bool ParseSequence(const std::string &text, uint32_t &value)
{
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum; the range test
    // after the loop then refuses 4294967296 and above.
    if (text.empty() || text.size() > 10 || text[0] == '0')
        return false;
    uint64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + uint64_t(c - '0');
    }
    if (number > UINT32_MAX)
        return false;
    value = uint32_t(number);
    return true;
}

std::vector<std::string> SplitSpaces(const std::string &text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t space = text.find(' ', start);
        // Two spaces in a row, or one at the end, give an empty part. It is kept, so that a stray
        // space makes the record fail instead of passing unnoticed.
        parts.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos)
            return parts;
        start = space + 1;
    }
}

// One complete line (without its line end) as a record; the reason when it
// does not verify.
bool ParseRecord(const std::string &line, uint32_t sequence, JournalRecord &record, std::string &why)
{
    // Eight checksum digits, a space and at least one byte of body make ten.
    if (line.size() < 10 || line[8] != ' ') {
        why = "not a record";
        return false;
    }
    std::string body = line.substr(9);
    // The checksum is compared as text, so the same value with uppercase letters does not match.
    if (line.compare(0, 8, ChecksumText(Checksum(body.data(), body.size()))) != 0) {
        why = "checksum mismatch";
        return false;
    }
    std::vector<std::string> parts = SplitSpaces(body);
    uint32_t number = 0;
    if (parts.size() < 2 || !ParseSequence(parts[0], number) || number != sequence) {
        why = "out of sequence";
        return false;
    }
    const KindName *kind = FindKind(parts[1]);
    // The 2 stands for the sequence and the kind: a File record, with two fields, has four parts.
    if (!kind || parts.size() != kind->fields + 2) {
        why = "unknown kind or wrong field count";
        return false;
    }
    record.kind = kind->kind;
    record.fields.assign(kind->fields, std::string());
    for (size_t i = 0; i < kind->fields; ++i) {
        if (!UnescapeField(parts[i + 2], record.fields[i])) {
            why = "bad escape";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string JournalHeader()
{
    return std::string(kJournalMagic) + kJournalVersion + "\n";
}

bool EncodeRecord(uint32_t sequence, const JournalRecord &record, std::string &line)
{
    const KindName *kind = FindKind(record.kind);
    // Sequence 0 is refused because ParseSequence would not read it back.
    if (!kind || record.fields.size() != kind->fields || sequence == 0)
        return false;
    std::string body = std::to_string(sequence) + ' ' + kind->name;
    for (const std::string &field : record.fields)
        body += ' ' + EscapeField(field);
    line = ChecksumText(Checksum(body.data(), body.size())) + ' ' + body + '\n';
    return true;
}

ParsedJournal ParseJournal(const std::string &bytes)
{
    ParsedJournal parsed;
    auto damage = [&parsed](size_t offset, std::string why) {
        if (!parsed.damaged) {
            parsed.damaged = true;
            parsed.damageOffset = offset;
            parsed.damage = std::move(why);
        }
    };
    const std::string header = JournalHeader();
    // The returns before the record loop leave wholeLength at 0 and nextSequence at 1. Empty input
    // is neither torn nor damaged.
    size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string::npos) {
        // A header cut short is a journal whose first write never fully
        // arrived; anything else there is not ours.
        if (header.compare(0, bytes.size(), bytes) == 0)
            parsed.tornTail = !bytes.empty();
        else
            damage(0, "not a journal header");
        return parsed;
    }
    std::string first = bytes.substr(0, headerEnd + 1);
    if (first != header) {
        const size_t magic = std::strlen(kJournalMagic);
        damage(0, first.compare(0, magic, kJournalMagic) == 0 ? "unknown journal version" : "not a journal header");
        return parsed;
    }
    uint32_t sequence = 1;
    size_t start = headerEnd + 1;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            parsed.tornTail = true;
            break;
        }
        JournalRecord record;
        std::string why;
        if (ParseRecord(bytes.substr(start, end - start), sequence, record, why))
            parsed.records.push_back(std::move(record));
        else
            damage(start, "record " + std::to_string(sequence) + ": " + why);
        // A damaged line is counted too, so one bad checksum does not put the lines after it out
        // of sequence. A line missing altogether does.
        ++sequence;
        start = end + 1;
    }
    // After a torn tail, start still points at the tail's first byte, so the tail is left out of
    // the length. A damaged line that has its line end is counted in.
    parsed.wholeLength = start > bytes.size() ? bytes.size() : start;
    parsed.nextSequence = sequence;
    return parsed;
}

std::string EscapeField(const std::string &field)
{
    // No clash with a field that is itself "~": that one becomes "%7E".
    if (field.empty())
        return "~";
    std::string text;
    text.reserve(field.size());
    for (unsigned char byte : field) {
        if (NeedsEscape(byte)) {
            text += '%';
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 15];
        } else {
            text += char(byte);
        }
    }
    return text;
}

// On failure the field holds whatever was decoded up to the bad byte, so it must not be used;
// ParseJournal drops the whole record then.
bool UnescapeField(const std::string &text, std::string &field)
{
    field.clear();
    if (text == "~")
        return true;
    if (text.empty())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            if (NeedsEscape(c))
                return false;
            field += char(c);
            continue;
        }
        // Both digits must be present: "%4" at the end of the text is refused.
        if (i + 2 >= text.size())
            return false;
        int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        // "%25" gives 37, which is '%', and is accepted; "%41" gives 65, which is 'A', and is
        // refused by the next test.
        unsigned char byte = static_cast<unsigned char>(high * 16 + low);
        // One spelling for every field: an escape of a byte that needs none
        // is not ours.
        if (!NeedsEscape(byte))
            return false;
        field += char(byte);
        i += 2;
    }
    return true;
}

}  // namespace plugsetup
