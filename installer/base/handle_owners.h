// Small owners for system handles, so that every path releases what it took.
#pragma once

#include <windows.h>

#include <objbase.h>

// Holds one reference to a loaded module and gives it back on destruction. Null is accepted, so
// the result of a failed LoadLibrary can be passed straight in.
class LibraryOwner {
public:
    explicit LibraryOwner(HMODULE module) : module_(module) {}
    ~LibraryOwner()
    {
        if (module_)
            FreeLibrary(module_);
    }
    // A copy would release the same single reference a second time.
    LibraryOwner(const LibraryOwner &) = delete;
    LibraryOwner &operator=(const LibraryOwner &) = delete;
    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

// A kernel handle closed with CloseHandle (files, processes, threads); both
// null and INVALID_HANDLE_VALUE mean none.
class KernelHandle {
public:
    KernelHandle() = default;
    explicit KernelHandle(HANDLE handle) : handle_(handle) {}
    ~KernelHandle() { Close(); }
    KernelHandle(const KernelHandle &) = delete;
    KernelHandle &operator=(const KernelHandle &) = delete;
    // The argument is evaluated first, so the old handle is still open while its replacement is
    // being opened. Call Close beforehand where that matters, as with a file held without sharing.
    // Never pass the handle already held: it would be closed and then stored.
    void Reset(HANDLE handle)
    {
        Close();
        handle_ = handle;
    }
    void Close()
    {
        if (valid())
            CloseHandle(handle_);
        // Forgetting the handle makes a second Close, or the destructor after it, do nothing.
        handle_ = INVALID_HANDLE_VALUE;
    }
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, CreateThread and OpenProcess with
    // null.
    bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// A directory enumeration from FindFirstFileW, ended with FindClose.
class FindHandle {
public:
    explicit FindHandle(HANDLE handle) : handle_(handle) {}
    ~FindHandle()
    {
        if (valid())
            FindClose(handle_);
    }
    FindHandle(const FindHandle &) = delete;
    FindHandle &operator=(const FindHandle &) = delete;
    // Null is not tested, because FindFirstFileW fails with INVALID_HANDLE_VALUE.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Owns one LocalAlloc block at a time.
class LocalMemory {
public:
    LocalMemory() = default;
    ~LocalMemory() { Free(); }
    LocalMemory(const LocalMemory &) = delete;
    LocalMemory &operator=(const LocalMemory &) = delete;
    // Zero-initialised; false when the system has no memory for it.
    bool Allocate(SIZE_T size)
    {
        // The old block goes first: its contents are not carried over, pointers from bytes()
        // become invalid, and a failed call leaves no block.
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

// Owns an open registry key that a call such as RegOpenKeyExW stores through out().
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
    // Does not close a key already held, so use it once per owner.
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
    // For one call per owner: a text already held is not freed before the callee overwrites the
    // pointer.
    LPWSTR *out() { return &text_; }
    LPCWSTR get() const { return text_; }

private:
    LPWSTR text_ = nullptr;
};
