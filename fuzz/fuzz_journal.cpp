// The install journal's reader on arbitrary bytes. Every record it accepts
// must be one the writer makes: written again it reads back the same, and
// a journal read as undamaged is exactly its records written again, up to
// a torn last line. Any disagreement ends the run as a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_require.h"
#include "journal_format.h"
#include "journal_text.h"

using namespace plugsetup;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    ParsedJournal parsed = ParseJournal(bytes);
    std::string again = JournalHeader();
    uint32_t sequence = 1;
    for (const JournalRecord &record : parsed.records) {
        std::string line;
        Require(EncodeRecord(sequence++, record, line));
        again += line;
        for (const std::string &field : record.fields) {
            std::string back;
            Require(UnescapeField(EscapeField(field), back) && back == field);
            std::u16string text;
            if (Utf16FromField(field, text))
                Require(FieldFromUtf16(text) == field);
        }
    }
    if (!parsed.damaged && !parsed.records.empty()) {
        size_t whole = parsed.tornTail ? bytes.rfind('\n') + 1 : bytes.size();
        Require(bytes.compare(0, whole, again) == 0 && whole == again.size());
    }
    Require(!parsed.damaged || !parsed.damage.empty());
    return 0;
}
