// The timed shutdown: composing the moment from the four fields, converting
// it, and switching off when it equals the current second.
#pragma once

#include <string>

#include "date_time.h"

namespace tvdesk {

// What the tools panel's shutdown row holds.
struct ShutdownFields {
    int year;            // from the date box
    int month;
    int day;
    std::string hour;    // edit box texts exactly as they stand (UTF-8)
    std::string minute;
    std::string second;
};

// The power-off, behind an interface so that no test can switch anything off.
class PowerControl {
public:
    virtual void PowerOff() = 0;

protected:
    ~PowerControl() = default;
};

// year "年" month "月" day "日" hour "时" minute "分" second "秒".
std::string ComposeShutdownText(const ShutdownFields &fields);
// The composed form with one or more digits per number; a rejected text gives kLowestDateTime.
double ShutdownTextToDateTime(const std::string &text);
// Clamps both and compares them exactly.
bool ShutdownDue(const CivilDateTime &now, const ShutdownFields &fields);
// Calls power.PowerOff() when due; returns whether it did.
bool RunShutdownCheck(const CivilDateTime &now, const ShutdownFields &fields, PowerControl &power);

}  // namespace tvdesk
