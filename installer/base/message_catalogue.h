// The installer's vocabulary: English texts with their Chinese wording in
// code page 936 (GBK), chosen by the system's ANSI code page. Portable: no
// system calls, so the table can be checked on any machine.
#pragma once

namespace plugsetup {

struct CatalogueRow {
    const char *english;
    // GBK bytes.
    const char *chinese;
};

inline constexpr unsigned kCatalogueRows = 31;
extern const CatalogueRow kCatalogue[kCatalogueRows];

// The Chinese text of the first row whose English text equals `text` exactly
// when `codePage` is 936; otherwise, or without a match, `text` itself.
const char *TranslateForCodePage(const char *text, unsigned codePage);

// The copy failure prompt (one %s: the file name) and its caption, both
// catalogue keys.
inline constexpr char kCopyPromptFormat[] =
    "Fail to create %s, please try the following, then press Retry\n\n\t1. Close Internet Explorer.\n\n\t2. Close "
    "the QTVNPlayer client.";
inline constexpr char kCopyPromptCaption[] = "Error";
// Room for the prompt in either language with the longest file name (259
// bytes): never cut short.
inline constexpr unsigned kCopyPromptCapacity = 512;

}  // namespace plugsetup
