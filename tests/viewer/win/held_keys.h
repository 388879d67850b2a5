// Keys held down for a test, as the thread's keyboard state says.
#pragma once

#include <windows.h>

#include <initializer_list>

// Holds down exactly the keys given, as this thread's keyboard state, for
// as long as it lives; the state before comes back afterwards.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<int> keys)
    {
        saved_ = GetKeyboardState(before_) != FALSE;
        BYTE held[256] = {};
        for (int key : keys)
            held[key] = 0x80;
        SetKeyboardState(held);
    }
    ~HeldKeys()
    {
        if (saved_)
            SetKeyboardState(before_);
    }
    HeldKeys(const HeldKeys &) = delete;
    HeldKeys &operator=(const HeldKeys &) = delete;

private:
    BYTE before_[256] = {};
    bool saved_ = false;
};
