// Stands in for one system function this test program imports, for as long
// as the patch lives: the code under test, linked into the program, calls
// the stand-in instead. Lets a test see exactly what is asked of the system,
// or answer what the system here cannot be made to answer.
#pragma once

#include <windows.h>

class ImportPatch {
public:
    // `library` as the program imports it ("KERNEL32.dll"), in any case.
    ImportPatch(const char *library, const char *function, void *replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch &) = delete;
    ImportPatch &operator=(const ImportPatch &) = delete;

    // False when the program does not import the function by that name.
    bool active() const { return slot_ != nullptr; }

private:
    void **slot_ = nullptr;
    void *original_ = nullptr;
};

// Writes one pointer of a table the loader may have made read-only (an
// import slot, a COM object's method table), the page's protection kept.
bool WriteSlot(void **slot, void *value);
