// A BSTR owned by the caller: made with SysAllocStringLen, freed with SysFreeString.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>
#include <utility>

namespace win32 {

class Bstr {
public:
    Bstr() = default;
    // A copy of `text`, embedded nulls included; null when there is no memory for it.
    explicit Bstr(const std::wstring &text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
    }
    ~Bstr() { Reset(); }
    Bstr(const Bstr &) = delete;
    Bstr &operator=(const Bstr &) = delete;
    Bstr(Bstr &&other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    Bstr &operator=(Bstr &&other) noexcept
    {
        if (this != &other) {
            Reset();
            text_ = std::exchange(other.text_, nullptr);
        }
        return *this;
    }

    BSTR get() const { return text_; }
    explicit operator bool() const { return text_ != nullptr; }
    // The text with its stored length; empty for a null BSTR.
    std::wstring text() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

    void Reset() { SysFreeString(std::exchange(text_, nullptr)); }
    // For calls that return a BSTR through a pointer: what was held is freed first.
    BSTR *out()
    {
        Reset();
        return &text_;
    }

private:
    BSTR text_ = nullptr;
};

}  // namespace win32
