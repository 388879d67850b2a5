// Keeps one value of tvdesk's settings key as it was before a test and puts
// it back (or removes it, when there was none) however the test ends.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "viewer_settings.h"

class SettingGuard {
public:
    explicit SettingGuard(const wchar_t *name) : name_(name)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, tvdesk::kSettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
            return;
        DWORD bytes = 0;
        if (RegQueryValueExW(key, name, nullptr, &type_, nullptr, &bytes) == ERROR_SUCCESS) {
            saved_.resize(bytes);
            had_ = RegQueryValueExW(key, name, nullptr, &type_, saved_.data(), &bytes) == ERROR_SUCCESS;
            saved_.resize(bytes);
        }
        RegCloseKey(key);
    }
    ~SettingGuard()
    {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, tvdesk::kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr) != ERROR_SUCCESS) {
            ADD_FAILURE() << "the settings key could not be opened to put its value back";
            return;
        }
        const LONG result = had_ ? RegSetValueExW(key, name_.c_str(), 0, type_, saved_.data(),
                                                  static_cast<DWORD>(saved_.size()))
                                 : RegDeleteValueW(key, name_.c_str());
        if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
            ADD_FAILURE() << "the setting could not be put back: " << result;
        RegCloseKey(key);
    }
    SettingGuard(const SettingGuard &) = delete;
    SettingGuard &operator=(const SettingGuard &) = delete;

    bool Remove() const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, tvdesk::kSettingsKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
            return true;
        const LONG result = RegDeleteValueW(key, name_.c_str());
        RegCloseKey(key);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    // Writes the value raw, as anything else might have left it.
    bool Write(DWORD type, const void *data, DWORD bytes) const
    {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, tvdesk::kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
            return false;
        const bool written = RegSetValueExW(key, name_.c_str(), 0, type, static_cast<const BYTE *>(data), bytes) ==
                             ERROR_SUCCESS;
        RegCloseKey(key);
        return written;
    }
    bool WriteText(const std::wstring &text) const
    {
        return Write(REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

private:
    std::wstring name_;
    bool had_ = false;
    DWORD type_ = REG_NONE;
    std::vector<BYTE> saved_;
};
