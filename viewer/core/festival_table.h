// The festival and commemoration days, keyed by Gregorian month and day.
// Texts are UTF-8 and begin with their one-character kind digit.
#pragma once

#include <cstddef>

namespace tvdesk {

struct FestivalRule {
    int month;
    int days[3];  // unused slots are 0
    const char *text;
};

// The rows in the order they are tested, and the text when none matches.
extern const FestivalRule kFestivalRules[];
extern const std::size_t kFestivalRuleCount;
extern const char kFestivalFallback[];

// Text of the first matching row, or the fallback "1……(*^__^*)……".
const char *FestivalText(int month, int day);

}  // namespace tvdesk
