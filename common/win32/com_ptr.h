// A COM interface pointer that holds one reference and gives it back once.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <unknwn.h>

#include <cstddef>
#include <utility>

namespace win32 {

template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes over the reference the caller holds (a new object's first one).
    static ComPtr Adopt(T *pointer)
    {
        ComPtr owner;
        owner.pointer_ = pointer;
        return owner;
    }
    // Takes a reference of its own to an object someone else holds.
    static ComPtr Share(T *pointer)
    {
        if (pointer)
            pointer->AddRef();
        return Adopt(pointer);
    }
    ComPtr(const ComPtr &other) : pointer_(other.pointer_)
    {
        if (pointer_)
            pointer_->AddRef();
    }
    ComPtr(ComPtr &&other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr &operator=(ComPtr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    T *get() const { return pointer_; }
    T *operator->() const { return pointer_; }
    // A borrowed pointer for calls that take one: no reference goes with it.
    operator T *() const { return pointer_; }

    // Gives the reference back; the object may go with it.
    void Reset()
    {
        if (T *pointer = std::exchange(pointer_, nullptr))
            pointer->Release();
    }
    // For creation calls that return an interface through a pointer: what
    // was held is given back first.
    T **out()
    {
        Reset();
        return &pointer_;
    }

private:
    T *pointer_ = nullptr;
};

// The object's interface I through QueryInterface; null when `from` is null
// or does not have it.
template <typename I, typename T>
ComPtr<I> As(T *from)
{
    ComPtr<I> result;
    if (from && FAILED(from->QueryInterface(__uuidof(I), reinterpret_cast<void **>(result.out()))))
        result.Reset();
    return result;
}

template <typename I, typename T>
ComPtr<I> As(const ComPtr<T> &from)
{
    return As<I>(from.get());
}

}  // namespace win32
