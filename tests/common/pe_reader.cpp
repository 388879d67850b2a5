/*
 * Loads a whole PE file into memory and collects its machine type, imports and named exports.
 * ReadPeImage checks the headers, picks the 32-bit or 64-bit layout, then walks the import and
 * export directories. Addresses in those tables are RVAs, which apply to a mapped image, so
 * Sections turns each one into a file offset before anything is read. A missing or unreadable
 * table entry ends or skips that part of the walk without failing the call.
 */
#include "pe_reader.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace {

// Holds a reference and a pointer into the file's bytes, so it must not outlive that vector, nor
// may the vector be resized meanwhile.
struct Sections {
    const std::vector<char> &file;
    const IMAGE_SECTION_HEADER *table;
    unsigned count;

    // File offset of an RVA, or 0 when no section holds it.
    size_t Offset(DWORD rva) const
    {
        for (unsigned i = 0; i < count; ++i) {
            const IMAGE_SECTION_HEADER &s = table[i];
            DWORD size = std::max(s.Misc.VirtualSize, s.SizeOfRawData);
            // With a section at RVA 0x1000 whose data starts at file offset 0x400, RVA 0x1234
            // gives 0x234 + 0x400 = 0x634.
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + size)
                return rva - s.VirtualAddress + s.PointerToRawData;
        }
        return 0;
    }

    template <typename T>
    const T *At(DWORD rva) const
    {
        size_t off = Offset(rva);
        // Offset 0 can stand for "not found" because the DOS header lies there, never a table. The
        // size test keeps the whole T inside the file.
        if (off == 0 || off + sizeof(T) > file.size())
            return nullptr;
        return reinterpret_cast<const T *>(file.data() + off);
    }

    std::string String(DWORD rva) const
    {
        size_t off = Offset(rva);
        std::string s;
        // Stops at the end of the file as well, so a text without a terminator is cut off there;
        // an unmapped RVA gives an empty string.
        while (off != 0 && off < file.size() && file[off] != '\0')
            s += file[off++];
        return s;
    }
};

}  // namespace

// Adds to `image` without clearing it, so pass a fresh one for each file. After a false return
// some header fields may already be set.
bool ReadPeImage(const std::string &path, PeImage &image, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < sizeof(IMAGE_DOS_HEADER)) {
        error = "too short";
        return false;
    }
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(file.data());
    if (dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew <= 0 ||
        size_t(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS32) > file.size()) {
        error = "no PE header";
        return false;
    }
    // The file header and the optional header's magic sit at the same place in
    // both forms; the data directories and the thunk width do not.
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS32 *>(file.data() + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE) {
        error = "no PE signature";
        return false;
    }
    image.machine = nt->FileHeader.Machine;
    image.optionalMagic = nt->OptionalHeader.Magic;
    image.isDll = (nt->FileHeader.Characteristics & IMAGE_FILE_DLL) != 0;

    const IMAGE_DATA_DIRECTORY *dirs;
    bool wide;
    // The directories start at different offsets in the two forms, and the 64-bit headers are
    // longer, so that form needs its own size check before the cast.
    if (image.optionalMagic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
        dirs = nt->OptionalHeader.DataDirectory;
        wide = false;
    } else if (image.optionalMagic == IMAGE_NT_OPTIONAL_HDR64_MAGIC &&
               size_t(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS64) <= file.size()) {
        dirs = reinterpret_cast<const IMAGE_NT_HEADERS64 *>(nt)->OptionalHeader.DataDirectory;
        wide = true;
    } else {
        error = "neither PE32 nor PE32+";
        return false;
    }
    // The macro finds the section table through the optional header's recorded size, so the 32-bit
    // view works for both forms.
    Sections sections{file, IMAGE_FIRST_SECTION(nt), nt->FileHeader.NumberOfSections};

    DWORD importRva = dirs[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    // The table has no count: a descriptor with Name 0 ends it, as does one outside the file.
    for (DWORD rva = importRva; rva != 0; rva += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        auto desc = sections.At<IMAGE_IMPORT_DESCRIPTOR>(rva);
        if (!desc || desc->Name == 0)
            break;
        std::string dll = sections.String(desc->Name);
        std::transform(dll.begin(), dll.end(), dll.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        // Creates the entry even when no function follows, and merges several descriptors for the
        // same DLL.
        std::set<std::string> &names = image.imports[dll];
        // On disk the address table normally holds the same entries as the name table, so it can
        // stand in when the latter is absent.
        DWORD thunkRva = desc->OriginalFirstThunk ? desc->OriginalFirstThunk : desc->FirstThunk;
        for (;; thunkRva += wide ? sizeof(ULONGLONG) : sizeof(DWORD)) {
            ULONGLONG thunk;
            bool byOrdinal;
            if (wide) {
                auto entry = sections.At<ULONGLONG>(thunkRva);
                if (!entry)
                    break;
                thunk = *entry;
                byOrdinal = (thunk & IMAGE_ORDINAL_FLAG64) != 0;
            } else {
                auto entry = sections.At<DWORD>(thunkRva);
                if (!entry)
                    break;
                thunk = *entry;
                byOrdinal = (thunk & IMAGE_ORDINAL_FLAG32) != 0;
            }
            if (thunk == 0)
                break;
            // The top bit marks an import by number, held in the low 16 bits: 0x80000010 in a PE32
            // file becomes "#16". Otherwise the value is the RVA of a two-byte hint followed by
            // the name, hence the + 2.
            if (byOrdinal)
                names.insert("#" + std::to_string(thunk & 0xFFFF));
            else
                names.insert(sections.String(DWORD(thunk) + 2));
        }
    }

    DWORD exportRva = dirs[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress;
    if (auto exp = exportRva ? sections.At<IMAGE_EXPORT_DIRECTORY>(exportRva) : nullptr) {
        // The name and ordinal tables share the index i. The stored ordinal counts from Base, so
        // entry 4 with Base 1 is ordinal 5. Exports that have no name are not listed.
        for (DWORD i = 0; i < exp->NumberOfNames; ++i) {
            auto nameRva = sections.At<DWORD>(exp->AddressOfNames + i * sizeof(DWORD));
            auto ordinal = sections.At<WORD>(exp->AddressOfNameOrdinals + i * sizeof(WORD));
            if (nameRva && ordinal)
                image.exports.push_back({sections.String(*nameRva), exp->Base + *ordinal});
        }
    }
    return true;
}
