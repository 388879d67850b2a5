// A browser box in a window of the test's own, with the WM_COMMAND
// notifications its parent receives, and the control's events fired by hand
// as its connection point delivers them.
#pragma once

#include <windows.h>

#include <exdisp.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_box.h"
#include "com_ptr.h"
#include "held_keys.h"

// What the box's parent was told: the WM_COMMAND notifications from the box.
struct Notification {
    WORD id;
    WORD code;
    HWND from;
    bool operator==(const Notification &other) const
    {
        return id == other.id && code == other.code && from == other.from;
    }
};

class BrowserBoxTest : public ::testing::Test {
protected:
    static constexpr int kBoxId = 103;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    std::wstring HostText() const;
    std::wstring LocationUrl() const;
    // The control may finish a navigation from its message queue, as it
    // would in the program's message loop.
    static void PumpMessages();
    bool ArrivesAt(const std::wstring &address) const;
    // A part of the container, as the control reaches it from its client site.
    template <typename I>
    win32::ComPtr<I> SiteAs() const
    {
        win32::ComPtr<IOleClientSite> site;
        if (FAILED(box.object->GetClientSite(site.out())))
            return nullptr;
        return win32::As<I>(site);
    }
    Notification Told(WORD code) const { return {kBoxId, code, box.host}; }

    // Called before the box is created: what it is created with.
    virtual void PrepareBox() {}

    HWND parent = nullptr;
    tvdesk::BrowserBox box;
    std::vector<Notification> told;
};

// A text held for as long as an event's arguments point at it.
class EventText {
public:
    explicit EventText(const std::wstring &text);
    ~EventText() { VariantClear(&text_); }
    EventText(const EventText &) = delete;
    EventText &operator=(const EventText &) = delete;

    VARIANT Value() const { return text_; }  // the BSTR itself, borrowed
    VARIANT Reference();                     // by reference, as BeforeNavigate2's URL

private:
    VARIANT text_;
};

// The arguments of the control's events as it passes them; nothing is owned.
VARIANT BrowserArgument(IDispatch *browser);
VARIANT NumberArgument(LONG number);
VARIANT FlagArgument(bool flag);
VARIANT FlagReference(VARIANT_BOOL *flag);
VARIANT EmptyArgument();

// Fires event `id` at the box's sink with `arguments` in the order the
// event declares them (they are handed over last first).
void FireEvent(const tvdesk::BrowserBox &box, DISPID id, std::vector<VARIANT> arguments);
