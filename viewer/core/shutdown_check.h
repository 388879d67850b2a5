// The timed shutdown: composing the moment from the four fields, converting
// it, and switching off once the clock has reached a moment the user
// finished entering.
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

// How long the fields must stand unchanged before their moment is armed: the
// tick must not act on a moment the user is still typing.
inline constexpr long long kShutdownSettleSeconds = 3;
// How late an armed moment may still fire (a tick delayed, the clock jumping
// over it); later than that, the user would not expect the power-off.
inline constexpr long long kShutdownLateSeconds = 10 * 60;

enum class ShutdownStage {
    Untouched,  // the values written at start, not the user's: never armed
    Settling,   // the fields changed; waiting for them to stand
    Armed,      // `moment` fires when the clock reaches it
    Warning,    // `moment` came; the warning counts down to the power-off
    Cancelled,  // the user cancelled the warning; nothing fires until the fields change
    Idle,       // the moment had passed or was missed; nothing fires until the fields change
};

// What the check remembers between ticks. A moment is armed once the fields
// have held it unchanged for kShutdownSettleSeconds while it lay ahead of the
// clock; it fires once, at the first tick at or up to kShutdownLateSeconds
// after it. A moment already past when it settles, or missed by more than
// that, never fires; any change of the fields starts again.
struct ShutdownWatch {
    ShutdownFields fields;  // as the last tick saw them
    double steadySince;     // clock value when they came to stand as they are
    ShutdownStage stage;
    double moment;          // the armed moment (a clamped date-time value)
};

// year "年" month "月" day "日" hour "时" minute "分" second "秒".
std::string ComposeShutdownText(const ShutdownFields &fields);
// The composed form with one or more digits per number; a rejected text gives kLowestDateTime.
double ShutdownTextToDateTime(const std::string &text);
// The watch of a program that wrote `startFields` at `start`: those values
// are never armed.
ShutdownWatch StartShutdownWatch(const ShutdownFields &startFields, const CivilDateTime &start);
// One tick: follows the fields and returns whether an armed moment is due
// now; the watch then stays at Warning, whatever the fields, until
// EndShutdownWarning, and is disarmed until the fields change.
bool ShutdownDue(ShutdownWatch &watch, const CivilDateTime &now, const ShutdownFields &fields);
// The warning went: cancelled by the user, or not shown at all.
void EndShutdownWarning(ShutdownWatch &watch, bool cancelled);
// One tick: follows the fields, calls power.PowerOff() when an armed moment
// is due and returns whether it powered off.
bool RunShutdownCheck(ShutdownWatch &watch, const CivilDateTime &now, const ShutdownFields &fields,
                      PowerControl &power);

}  // namespace tvdesk
