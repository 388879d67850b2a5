// Owners for the GDI objects and menus the main window keeps for its lifetime.
#pragma once

#include <windows.h>

#include <utility>

namespace tvdesk {

// Fonts, bitmaps and brushes: released with DeleteObject.
class OwnedGdiObject {
public:
    OwnedGdiObject() = default;
    explicit OwnedGdiObject(HGDIOBJ handle) : handle_(handle) {}
    ~OwnedGdiObject() { Reset(); }
    OwnedGdiObject(OwnedGdiObject &&other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    OwnedGdiObject &operator=(OwnedGdiObject &&other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    OwnedGdiObject(const OwnedGdiObject &) = delete;
    OwnedGdiObject &operator=(const OwnedGdiObject &) = delete;

    HGDIOBJ get() const { return handle_; }
    HFONT font() const { return static_cast<HFONT>(handle_); }
    HBITMAP bitmap() const { return static_cast<HBITMAP>(handle_); }
    HBRUSH brush() const { return static_cast<HBRUSH>(handle_); }
    void Reset()
    {
        if (handle_)
            DeleteObject(handle_);
        handle_ = nullptr;
    }

private:
    HGDIOBJ handle_ = nullptr;
};

// A pop-up menu not attached to any window: released with DestroyMenu.
class OwnedMenu {
public:
    OwnedMenu() = default;
    explicit OwnedMenu(HMENU menu) : menu_(menu) {}
    ~OwnedMenu()
    {
        if (menu_)
            DestroyMenu(menu_);
    }
    OwnedMenu(const OwnedMenu &) = delete;
    OwnedMenu &operator=(const OwnedMenu &) = delete;
    OwnedMenu &operator=(OwnedMenu &&other) noexcept
    {
        if (this != &other) {
            if (menu_)
                DestroyMenu(menu_);
            menu_ = std::exchange(other.menu_, nullptr);
        }
        return *this;
    }

    HMENU get() const { return menu_; }

private:
    HMENU menu_ = nullptr;
};

}  // namespace tvdesk
