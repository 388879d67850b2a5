/*
 * Redirects an imported function by overwriting its pointer in the executable's import address
 * table. The constructor finds the slot by library and function name, saves the pointer and writes
 * the replacement; the destructor writes the saved one back. Only calls that go through this
 * executable's table are affected, not those of other modules or pointers got from GetProcAddress.
 * Patches on the same slot must end in reverse order, or an older pointer is restored too early.
 */
#include "import_patch.h"

#include <cstring>

namespace {

// The import address slot of `function` from `library` in this program's
// own image; nullptr when there is none.
void **FindImportSlot(const char *library, const char *function)
{
    auto *base = reinterpret_cast<BYTE *>(GetModuleHandleW(nullptr));
    auto *dos = reinterpret_cast<IMAGE_DOS_HEADER *>(base);
    auto *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return nullptr;
    // The image is mapped, so an RVA plus the base is a usable address. The search goes on after a
    // descriptor without a match, as a library may appear more than once.
    for (auto *descriptor = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         descriptor->Name != 0; ++descriptor) {
        if (lstrcmpiA(reinterpret_cast<const char *>(base + descriptor->Name), library) != 0 ||
            descriptor->OriginalFirstThunk == 0)
            continue;
        // The two tables run in parallel: the loader overwrites the slots with addresses, while
        // the names stay readable here. Hence a descriptor without a name table is skipped above.
        auto *names = reinterpret_cast<IMAGE_THUNK_DATA *>(base + descriptor->OriginalFirstThunk);
        auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + descriptor->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto *byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char *>(byName->Name), function) == 0)
                return reinterpret_cast<void **>(&slots->u1.Function);
        }
    }
    return nullptr;
}

}  // namespace

bool WriteSlot(void **slot, void *value)
{
    DWORD protection = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection))
        return false;
    *slot = value;
    // VirtualProtect fails without a place for the old protection, so the same variable serves
    // again.
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return true;
}

ImportPatch::ImportPatch(const char *library, const char *function, void *replacement)
{
    void **slot = FindImportSlot(library, function);
    if (slot == nullptr)
        return;
    void *original = *slot;
    // slot_ is set only after a successful write, so active() is true only for a patch in place
    // and the destructor restores nothing else.
    if (WriteSlot(slot, replacement)) {
        slot_ = slot;
        original_ = original;
    }
}

ImportPatch::~ImportPatch()
{
    if (slot_ != nullptr)
        WriteSlot(slot_, original_);
}
