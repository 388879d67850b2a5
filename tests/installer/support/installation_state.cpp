#include "installation_state.h"

#include "compressed_file_codec.h"
#include "installer_driver.h"
#include "merge_data_file.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>

using namespace plugsetup;

std::string Lower(std::string text)
{
    // Windows does the folding for ANSI text, so letters outside ASCII are covered too. The
    // caller's text is untouched, as this is a copy.
    CharLowerBuffA(&text[0], DWORD(text.size()));
    return text;
}

bool ReadPayload(const std::string &setupBin, const std::string &scratch, Payload &payload)
{
    std::string container = scratch + "container.bin";
    std::string image;
    if (InflateFile(setupBin.c_str(), container.c_str()) != CodecResult::Ok || !ReadWholeFile(container, image) ||
        image.size() < sizeof(MergeDataFile))
        return false;
    MergeDataFile header;
    std::memcpy(&header, image.data(), sizeof header);
    payload.mainFileName = header.mainFileName;
    // The bodies follow the table without gaps and in record order, so a running offset finds
    // them. With three files the first is at 264 + 3 * 296 = 1152.
    size_t body = sizeof header + sizeof(FileRecord) * header.fileCount;
    for (uint32_t i = 0; i < header.fileCount; ++i) {
        FileRecord record;
        // Copied out, because bytes inside a string need not be aligned for a FileRecord.
        std::memcpy(&record, image.data() + sizeof header + sizeof record * i, sizeof record);
        payload.files.push_back({record.fileName, image.substr(body, record.sizeLow),
                                 {record.lastWriteTime.low, record.lastWriteTime.high}});
        body += record.sizeLow;
    }
    // The declared sizes must use up the container exactly; bytes left over count as a failure
    // too.
    return body == image.size();
}

std::string InstallFolder()
{
    char folder[MAX_PATH] = "";
    // TRUE has the shell create the folder if it is missing.
    SHGetSpecialFolderPathA(nullptr, folder, CSIDL_APPDATA, TRUE);
    return std::string(folder) + "\\QTVN\\tv\\";
}

std::string KeptInstaller()
{
    std::string tv = InstallFolder();
    // Cuts the three characters "tv\" off the end, so this has to change together with the last
    // part of InstallFolder.
    return tv.substr(0, tv.size() - 3) + "setup\\plugsetup.exe";
}

// `registered` must hold only keys that a run added: the full result of UserClassKeys would take
// the user's other classes along. A set sorts a parent before its children, "A" before "A\B", so
// walking it backwards meets the children first. The results of the deletions are not looked at;
// the second half looks for each item again, so one that was never there is no failure.
std::string RemoveInstallation(const std::set<std::string> &registered)
{
    char folder[MAX_PATH] = "";
    SHGetSpecialFolderPathA(nullptr, folder, CSIDL_APPDATA, TRUE);
    const std::string qtvn = std::string(folder) + "\\QTVN\\";
    RemoveTree(qtvn);
    RegDeleteKeyA(HKEY_CURRENT_USER, kEntryKey);
    // Deepest first: a key is deleted only once it has no subkeys.
    for (auto key = registered.rbegin(); key != registered.rend(); ++key)
        RegDeleteKeyA(HKEY_CURRENT_USER, (std::string(kUserClasses) + "\\" + *key).c_str());

    std::string stays;
    if (GetFileAttributesA(qtvn.c_str()) != INVALID_FILE_ATTRIBUTES)
        stays += qtvn + " (a file in it held open?); ";
    if (KeyExists(HKEY_CURRENT_USER, kEntryKey))
        stays += "the uninstall entry; ";
    for (const std::string &key : registered) {
        if (KeyExists(HKEY_CURRENT_USER, (std::string(kUserClasses) + "\\" + key).c_str()))
            stays += "HKCU\\" + std::string(kUserClasses) + "\\" + key + "; ";
    }
    return stays;
}

namespace {

void CollectKeys(HKEY key, const std::string &prefix, std::set<std::string> &keys)
{
    char name[256];
    for (DWORD i = 0;; ++i) {
        // Set anew each round, because the call replaces it with the length of the name found,
        // without the terminator.
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        std::string path = prefix.empty() ? name : prefix + "\\" + name;
        // Entered before it is opened, so a key that may not be read is still listed, only without
        // its subkeys.
        keys.insert(path);
        HKEY child;
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &child) == ERROR_SUCCESS) {
            CollectKeys(child, path, keys);
            RegCloseKey(child);
        }
    }
}

// Takes the values of the key itself first and then goes down into its subkeys. Equal texts are
// kept as often as they occur.
void CollectTexts(HKEY key, std::vector<std::string> &texts)
{
    char name[256];
    BYTE data[2048];
    for (DWORD i = 0;; ++i) {
        DWORD nameLength = sizeof name, dataLength = sizeof data - 1, type = 0;
        if (RegEnumValueA(key, i, name, &nameLength, nullptr, &type, data, &dataLength) != ERROR_SUCCESS)
            break;
        // A stored text may lack its terminator. strnlen cuts at the first zero byte, if there is
        // one, and reads no further than the data returned.
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            texts.push_back(Lower(std::string(reinterpret_cast<char *>(data), strnlen(reinterpret_cast<char *>(data), dataLength))));
    }
    for (DWORD i = 0;; ++i) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY child;
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &child) == ERROR_SUCCESS) {
            CollectTexts(child, texts);
            RegCloseKey(child);
        }
    }
}

}  // namespace

std::set<std::string> UserClassKeys()
{
    std::set<std::string> keys;
    HKEY classes;
    // A branch that cannot be opened gives an empty set, just like one without keys.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kUserClasses, 0, KEY_READ, &classes) == ERROR_SUCCESS) {
        CollectKeys(classes, "", keys);
        RegCloseKey(classes);
    }
    return keys;
}

std::vector<std::string> TextValuesBelow(HKEY root, const std::string &subkey)
{
    std::vector<std::string> texts;
    HKEY key;
    // The values of `subkey` itself are included; a missing key gives an empty list.
    if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
        CollectTexts(key, texts);
        RegCloseKey(key);
    }
    return texts;
}

RegistryValue ReadValue(HKEY root, const char *keyPath, const char *name)
{
    RegistryValue value;
    HKEY key;
    if (RegOpenKeyExA(root, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return value;
    BYTE data[1024];
    DWORD length = sizeof data;
    if (RegQueryValueExA(key, name, nullptr, &value.type, data, &length) == ERROR_SUCCESS) {
        value.present = true;
        // The full length is taken, so a text keeps its stored terminator: "abc" gives 4 bytes
        // here and 8 in storedBytes.
        value.bytes.assign(reinterpret_cast<char *>(data), length);
    }
    // The stored form, as the wide query gives it back unchanged.
    std::wstring wideName(name, name + std::strlen(name));
    // Only the length of this second query is used. The name is widened one char at a time, which
    // is right for ASCII names.
    DWORD wideLength = sizeof data;
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, nullptr, data, &wideLength) == ERROR_SUCCESS)
        value.storedBytes = wideLength;
    RegCloseKey(key);
    return value;
}

// Existing means here that the key can be opened for reading.
bool KeyExists(HKEY root, const char *keyPath)
{
    HKEY key;
    if (RegOpenKeyExA(root, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

bool CopyWithPayload(const std::string &program, const std::string &copy, const std::string &payload)
{
    if (!CopyFileA(program.c_str(), copy.c_str(), FALSE))
        return false;
    // FALSE keeps the program's other resources. Type, name and language together pick the entry,
    // so all three have to match the present one for it to be replaced and not joined by a second.
    HANDLE update = BeginUpdateResourceA(copy.c_str(), FALSE);
    if (!update)
        return false;
    bool replaced = UpdateResourceA(update, "SETUP", MAKEINTRESOURCEA(2000), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                    const_cast<char *>(payload.data()), DWORD(payload.size())) != FALSE;
    // Needed after a failure as well, since it ends the update; a true second argument discards
    // the change. Discarding can itself succeed, hence the extra test of `replaced`.
    return EndUpdateResourceA(update, !replaced) && replaced;
}

