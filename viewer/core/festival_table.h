// The festival and commemoration days. Most rows keep a Gregorian month and
// day; a few move from year to year by a rule. Texts are UTF-8 and begin with
// their one-character kind digit: "1" for the three public holidays and the
// fallback, "2" for the rest.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tvdesk {

// How a row finds its days.
enum class FestivalDays {
    Fixed,         // `days` of `month`
    Easter,        // Easter Sunday
    NthWeekday,    // the `nth` `weekday` of `month`
    DayOnWeekday,  // `days` of `month` (0: of every month) that fall on `weekday`
};

struct FestivalRule {
    int month;
    int days[3];  // unused slots are 0
    const char *text;
    FestivalDays kind = FestivalDays::Fixed;
    int weekday = 0;  // 1 Sunday .. 7 Saturday
    int nth = 0;
};

// The rows, and the text when none matches.
extern const FestivalRule kFestivalRules[];
extern const std::size_t kFestivalRuleCount;
extern const char kFestivalFallback[];

// The rows that fall on a day: none, one, or the fixed row and then the
// movable row that lands on it.
std::vector<const FestivalRule *> FestivalRulesOn(int year, int month, int day);

// The first matching row's text, each further row's name after a space
// ("2愚人节 复活节"), or the fallback "1……(*^__^*)……".
std::string FestivalText(int year, int month, int day);

}  // namespace tvdesk
