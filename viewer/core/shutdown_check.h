// The timed shutdown: composing the moment from the four fields, converting
// it, and switching off once the clock has reached it.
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

// What the check remembers between ticks: every moment up to `checkedUntil`
// (a clamped date-time value) has had its chance. Moments at or before it
// never fire, so the start values (three minutes before the program's start)
// stay harmless when the clock is set back, a tick that misses its second
// still fires on the next one, and no moment fires twice.
struct ShutdownWatch {
    double checkedUntil;
};

// year "年" month "月" day "日" hour "时" minute "分" second "秒".
std::string ComposeShutdownText(const ShutdownFields &fields);
// The composed form with one or more digits per number; a rejected text gives kLowestDateTime.
double ShutdownTextToDateTime(const std::string &text);
// The watch of a program started at `start`: nothing at or before it fires.
ShutdownWatch StartShutdownWatch(const CivilDateTime &start);
// Whether the composed moment lies after what the watch has checked and at or
// before `now` (all clamped). Changes nothing.
bool ShutdownDue(const ShutdownWatch &watch, const CivilDateTime &now, const ShutdownFields &fields);
// One tick: calls power.PowerOff() when due, then counts everything up to
// `now` as checked (a clock set back leaves the mark where it was). Returns
// whether it powered off.
bool RunShutdownCheck(ShutdownWatch &watch, const CivilDateTime &now, const ShutdownFields &fields,
                      PowerControl &power);

}  // namespace tvdesk
