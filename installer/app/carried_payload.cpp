/*
 * Reads the payload straight from the module's loaded image, so the bytes need no freeing and last
 * only while the module stays loaded.
 */
#include "carried_payload.h"

#include "resource_ids.h"

namespace plugsetup {

CarriedPayload FindCarriedPayload(HMODULE module)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDR_SETUP), L"SETUP");
    DWORD size = found ? SizeofResource(module, found) : 0;
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    // A failed step leaves null for the next, so this one test covers them all.
    if (!bytes || size == 0)
        return CarriedPayload{};
    return CarriedPayload{bytes, size};
}

}  // namespace plugsetup
