// A zero-initialised block from LocalAlloc, freed with LocalFree.
#pragma once

#include "unique_handle.h"

#include <windows.h>

namespace win32 {

struct LocalMemoryTraits {
    using Handle = HLOCAL;
    static Handle None() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { LocalFree(handle); }
};

class LocalMemory {
public:
    // False when the system has no memory for it; what was held is freed either way.
    bool Allocate(SIZE_T size)
    {
        block_.Reset(LocalAlloc(LPTR, size));
        return block_.valid();
    }
    void Free() { block_.Close(); }
    unsigned char *bytes() const { return static_cast<unsigned char *>(block_.get()); }

private:
    UniqueHandle<LocalMemoryTraits> block_;
};

}  // namespace win32
