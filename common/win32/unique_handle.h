// One move-only owner for every kind of system handle: the traits say which
// values mean "none" and how a handle is given back.
#pragma once

#include <utility>

namespace win32 {

// Traits: `Handle`, `static Handle None()`, `static bool IsValid(Handle)`,
// `static void Close(Handle)` (called for valid handles only).
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    ~UniqueHandle() { Close(); }
    UniqueHandle(const UniqueHandle &) = delete;
    UniqueHandle &operator=(const UniqueHandle &) = delete;
    UniqueHandle(UniqueHandle &&other) noexcept : handle_(other.Detach()) {}
    UniqueHandle &operator=(UniqueHandle &&other) noexcept
    {
        if (this != &other)
            Reset(other.Detach());
        return *this;
    }

    Handle get() const { return handle_; }
    bool valid() const { return Traits::IsValid(handle_); }
    explicit operator bool() const { return valid(); }

    // Gives back the handle held, if any, and holds `handle` instead.
    void Reset(Handle handle)
    {
        Close();
        handle_ = handle;
    }
    void Close()
    {
        if (valid())
            Traits::Close(handle_);
        handle_ = Traits::None();
    }
    // The handle, no longer owned here.
    Handle Detach() { return std::exchange(handle_, Traits::None()); }
    // For calls that return a handle through a pointer: what was held goes first.
    Handle *out()
    {
        Close();
        return &handle_;
    }

private:
    Handle handle_ = Traits::None();
};

}  // namespace win32
