/*
 * Writes and removes the registry keys of one COM server, both from the list that ServerEntries
 * builds, so the two directions cannot drift apart. Registration walks the list forward, stops at
 * the first failure and takes back what it wrote. Removal walks it backward and goes on past
 * errors.
 */
#include "com_server.h"

#include <string>
#include <vector>

namespace {

struct RegistryEntry {
    std::string key;
    const char *valueName; // nullptr: the key's default value
    std::string data;
};

// Parents come before their subkeys, so creating in order and deleting in
// reverse order both work.
std::vector<RegistryEntry> ServerEntries(const ComServerInfo &server, const char *modulePath)
{
    const std::string classKey = std::string("CLSID\\") + server.clsid;
    std::vector<RegistryEntry> entries = {
        {classKey, nullptr, server.name},
        {classKey + "\\InprocServer32", nullptr, modulePath},
        {classKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
    };
    // A ProgID takes the list from three entries to six: the class names its ProgID, and the
    // ProgID key leads back to the class through its CLSID subkey.
    if (server.progId != nullptr) {
        entries.push_back({classKey + "\\ProgID", nullptr, server.progId});
        entries.push_back({server.progId, nullptr, server.name});
        entries.push_back({std::string(server.progId) + "\\CLSID", nullptr, server.clsid});
    }
    return entries;
}

struct KeyOwner {
    HKEY key = nullptr;
    ~KeyOwner()
    {
        if (key != nullptr)
            RegCloseKey(key);
    }
};

LONG WriteEntry(const RegistryEntry &entry)
{
    KeyOwner owner;
    LONG status = RegCreateKeyExA(HKEY_CLASSES_ROOT, entry.key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_SET_VALUE, nullptr, &owner.key, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    // The extra byte is the terminating null, which REG_SZ data must include in its size.
    return RegSetValueExA(owner.key, entry.valueName, 0, REG_SZ, reinterpret_cast<const BYTE *>(entry.data.c_str()),
                          static_cast<DWORD>(entry.data.size() + 1));
}

} // namespace

HRESULT RegisterComServer(const ComServerInfo &server, const char *modulePath)
{
    for (const RegistryEntry &entry : ServerEntries(server, modulePath)) {
        const LONG status = WriteEntry(entry);
        if (status != ERROR_SUCCESS) {
            // Keys not reached yet count as already gone. The result is dropped so that the caller
            // gets the error that stopped the registration.
            UnregisterComServer(server);
            return HRESULT_FROM_WIN32(status);
        }
    }
    return S_OK;
}

HRESULT UnregisterComServer(const ComServerInfo &server)
{
    // The module path only ever becomes data, never part of a key, so an empty one yields the same
    // keys.
    const std::vector<RegistryEntry> entries = ServerEntries(server, "");
    HRESULT result = S_OK;
    std::string deleted;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // InprocServer32 has two entries, one per value. They are neighbours in the list, so
        // remembering the last key is enough to delete it once.
        if (entry->key == deleted)
            continue;
        deleted = entry->key;
        const LONG status = RegDeleteKeyA(HKEY_CLASSES_ROOT, entry->key.c_str());
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND && result == S_OK)
            result = HRESULT_FROM_WIN32(status);
    }
    return result;
}
