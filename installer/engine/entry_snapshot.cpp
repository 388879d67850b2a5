/*
 * Copies the values of the current user's uninstall entry into memory and writes them back on
 * request. Reading keeps the values of the key itself, not its subkeys. Both directions stop at
 * the first failing step and return its error.
 */
#include "entry_snapshot.h"

#include "system_handles.h"
#include "uninstall_entry.h"

namespace plugsetup {

LONG ReadUninstallEntry(EntrySnapshot &snapshot)
{
    // Cleared first so that nothing from an earlier reading stays. After an error it may hold only
    // some of the values, so use it only after ERROR_SUCCESS.
    snapshot = EntrySnapshot{};
    win32::RegistryKeyOwner key;
    LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallEntryKey, 0, KEY_READ, key.out());
    // No entry is a valid state: existed stays false, and putting it back then only deletes.
    if (opened == ERROR_FILE_NOT_FOUND)
        return ERROR_SUCCESS;
    if (opened != ERROR_SUCCESS)
        return opened;
    snapshot.existed = true;
    // A value name is at most 16383 characters.
    std::vector<wchar_t> name(16384);
    for (DWORD index = 0;; ++index) {
        // Reset each round, because the call replaces the capacity with the length of the name it
        // found.
        DWORD nameLength = DWORD(name.size());
        DWORD type = 0, size = 0;
        LONG status = RegEnumValueW(key.get(), index, name.data(), &nameLength, nullptr, &type, nullptr, &size);
        if (status == ERROR_NO_MORE_ITEMS)
            return ERROR_SUCCESS;
        if (status != ERROR_SUCCESS)
            return status;
        EntryValue value = {std::wstring(name.data(), nameLength), type, std::vector<BYTE>(size)};
        LONG queried = RegQueryValueExW(key.get(), value.name.c_str(), nullptr, nullptr, value.data.data(), &size);
        if (queried != ERROR_SUCCESS)
            return queried;
        // Keeps only the bytes actually read, should the value have shrunk since it was
        // enumerated.
        value.data.resize(size);
        snapshot.values.push_back(std::move(value));
    }
}

LONG PutBackUninstallEntry(const EntrySnapshot &snapshot)
{
    // Subkeys, which any program can add, must not keep the key alive.
    LONG deleted = RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallEntryKey);
    if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND)
        return deleted;
    // The entry did not exist before, so the deletion alone restores that state.
    if (!snapshot.existed)
        return ERROR_SUCCESS;
    win32::RegistryKeyOwner key;
    LONG created = RegCreateKeyExW(HKEY_CURRENT_USER, kUninstallEntryKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                   KEY_SET_VALUE, nullptr, key.out(), nullptr);
    if (created != ERROR_SUCCESS)
        return created;
    for (const EntryValue &value : snapshot.values) {
        LONG set = RegSetValueExW(key.get(), value.name.c_str(), 0, value.type, value.data.data(),
                                  DWORD(value.data.size()));
        if (set != ERROR_SUCCESS)
            return set;
    }
    // Success is reported only after the restored values have been flushed to disk.
    return RegFlushKey(key.get());
}

}  // namespace plugsetup
