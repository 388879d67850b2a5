// A second sink on the real control's events, beside the box's own: it
// records each event's id and address as the control fires it, for as long
// as it lives.
#pragma once

#include <windows.h>

#include <exdisp.h>

#include <string>
#include <utility>
#include <vector>

class EventLog {
public:
    explicit EventLog(IWebBrowser2 *browser);
    ~EventLog();
    EventLog(const EventLog &) = delete;
    EventLog &operator=(const EventLog &) = delete;

    bool active() const { return cookie_ != 0; }
    // Each event as (DISPID, its URL argument where it has one).
    const std::vector<std::pair<DISPID, std::wstring>> &events() const;

private:
    class Sink;
    IWebBrowser2 *browser_;
    Sink *sink_ = nullptr;
    DWORD cookie_ = 0;
};
