// Small owners for system handles, so that every path releases what it took.
#pragma once

#include <windows.h>

#include <objbase.h>

// Owns one reference to a loaded module; null is accepted and frees nothing. Function addresses
// taken from the module must not be used once the owner is gone, as the library may be unloaded by
// then.
class LibraryOwner {
public:
    explicit LibraryOwner(HMODULE module) : module_(module) {}
    ~LibraryOwner()
    {
        if (module_)
            FreeLibrary(module_);
    }
    LibraryOwner(const LibraryOwner &) = delete;
    LibraryOwner &operator=(const LibraryOwner &) = delete;
    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

// Empty is INVALID_HANDLE_VALUE, which is what CreateFile returns on failure. A null handle would
// count as open, so results of calls that fail with null do not belong here.
class FileOwner {
public:
    FileOwner() = default;
    explicit FileOwner(HANDLE file) : file_(file) {}
    ~FileOwner() { Close(); }
    FileOwner(const FileOwner &) = delete;
    FileOwner &operator=(const FileOwner &) = delete;
    void Reset(HANDLE file)
    {
        // The old handle is closed first, so passing in the handle already held would store a
        // closed one.
        Close();
        file_ = file;
    }
    void Close()
    {
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(file_);
        file_ = INVALID_HANDLE_VALUE;
    }
    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return file_; }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

class LocalMemory {
public:
    LocalMemory() = default;
    ~LocalMemory() { Free(); }
    LocalMemory(const LocalMemory &) = delete;
    LocalMemory &operator=(const LocalMemory &) = delete;
    // Zero-initialised; false when the system has no memory for it.
    bool Allocate(SIZE_T size)
    {
        // The previous block goes even if the new allocation then fails, so earlier results of
        // bytes() are dead after this call.
        Free();
        block_ = LocalAlloc(LPTR, size);
        return block_ != nullptr;
    }
    void Free()
    {
        if (block_)
            LocalFree(block_);
        block_ = nullptr;
    }
    unsigned char *bytes() const { return static_cast<unsigned char *>(block_); }

private:
    HLOCAL block_ = nullptr;
};

class RegistryKeyOwner {
public:
    RegistryKeyOwner() = default;
    ~RegistryKeyOwner()
    {
        if (key_)
            RegCloseKey(key_);
    }
    RegistryKeyOwner(const RegistryKeyOwner &) = delete;
    RegistryKeyOwner &operator=(const RegistryKeyOwner &) = delete;
    // For calls that fill in a key, such as RegOpenKeyEx. A key already held would be overwritten
    // without being closed, so use it once per owner.
    HKEY *out() { return &key_; }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// A wide text allocated by a COM-style callee.
class CoTaskText {
public:
    CoTaskText() = default;
    ~CoTaskText()
    {
        if (text_)
            CoTaskMemFree(text_);
    }
    CoTaskText(const CoTaskText &) = delete;
    CoTaskText &operator=(const CoTaskText &) = delete;
    // The callee must allocate with the COM task allocator, because the destructor frees with
    // CoTaskMemFree. Use it once per owner, as a second text would replace the first unfreed.
    LPWSTR *out() { return &text_; }
    LPCWSTR get() const { return text_; }

private:
    LPWSTR text_ = nullptr;
};
