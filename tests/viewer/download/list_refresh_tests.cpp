// A kept copy is downloaded again at start once it is 24 hours old, or when
// its time lies ahead of the clock.
#include <gtest/gtest.h>

#include "list_refresh.h"

namespace {

using namespace tvdesk;

TEST(KeptListDue, FromTwentyFourHoursOnAndForATimeAheadOfTheClock)
{
    const std::int64_t kept = 1800000000;
    struct Case {
        std::int64_t now;
        bool due;
    };
    const Case cases[] = {
        {kept, false},
        {kept + 24 * 3600 - 1, false},
        {kept + 24 * 3600, true},
        {kept + 400 * 24 * 3600, true},
        {kept - 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.now - kept);
        EXPECT_EQ(KeptListDue(kept, c.now), c.due);
    }
}

}  // namespace
