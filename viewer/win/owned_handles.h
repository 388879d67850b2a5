// Owner for the pop-up menus the main window keeps for its lifetime.
#pragma once

#include <windows.h>

#include <utility>

namespace tvdesk {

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
