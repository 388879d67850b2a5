// Reads the import and export tables of a PE32 or PE32+ file from disk, so
// that tests can check what a built binary needs and offers.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct PeExport {
    std::string name;
    unsigned ordinal;
};

struct PeImage {
    unsigned machine = 0;
    unsigned optionalMagic = 0;  // IMAGE_NT_OPTIONAL_HDR32_MAGIC or ..._HDR64_MAGIC
    bool isDll = false;
    // Upper-cased DLL name -> imported function names (or "#ordinal").
    std::map<std::string, std::set<std::string>> imports;
    std::vector<PeExport> exports;
};

// Returns false with a reason in `error` when the file is not a readable PE32
// or PE32+ image.
bool ReadPeImage(const std::string &path, PeImage &image, std::string &error);
