// The guide's times: XMLTV's form read with its offset kept, a time without
// offset as UTC, and anything else refused; a moment shown to the minute in
// another offset, across midnight and the year's end.
#include "guide_time.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(GuideTimeTest, ReadsXmltvTimesWithTheirOffsets)
{
    struct Case {
        const char *text;
        std::int64_t utc;
        int offsetMinutes;
    };
    const Case cases[] = {
        {"20270105200000 +0800", 1799150400, 480},
        {"20270105120000 +0000", 1799150400, 0},
        {"20270105120000", 1799150400, 0},  // no offset: UTC
        {"202701051200 +0000", 1799150400, 0},  // no seconds
        {"20270105063000 -0530", 1799150400, -330},
        {"20270105120000+0000", 1799150400, 0},
        {"  20270105120000   +0000  ", 1799150400, 0},
        {"20000229235959 -0530", 951888599, -330},
        {"19691231230000 +0000", -3600, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        tvdesk::GuideTime time;
        ASSERT_TRUE(tvdesk::ParseGuideTime(c.text, time));
        EXPECT_EQ(time.utc, c.utc);
        EXPECT_EQ(time.offsetMinutes, c.offsetMinutes);
    }
}

TEST(GuideTimeTest, RefusesTimesThatAreNotXmltvOrDoNotExist)
{
    const char *const cases[] = {
        "",
        "2027010512",            // no minutes
        "2027010512000",         // 13 digits
        "202701051200000",       // 15 digits
        "20271305120000 +0000",  // month 13
        "20270230120000 +0000",  // 30 February
        "20270105240000 +0000",
        "20270105126000 +0000",
        "20270105120060 +0000",
        "20270105120000 +1500",
        "20270105120000 +0860",
        "20270105120000 0800",
        "20270105120000 +08",
        "20270105120000 +0800 x",
        "20270105120000 UTC",
        "2027-01-05 12:00:00",
    };
    for (const char *text : cases) {
        SCOPED_TRACE(text);
        tvdesk::GuideTime time;
        EXPECT_FALSE(tvdesk::ParseGuideTime(text, time));
    }
}

TEST(GuideTimeTest, ShowsAMomentInTheOffsetAskedFor)
{
    struct Case {
        std::int64_t utc;
        int offsetMinutes;
        const char *text;
    };
    const Case cases[] = {
        {1799150400, 0, "2027-01-05 12:00"},
        {1799150400, 480, "2027-01-05 20:00"},
        {1799150400 + 5 * 3600, 480, "2027-01-06 01:00"},     // past midnight in +0800
        {1799150400 - 12 * 3600, -330, "2027-01-04 18:30"},   // before midnight in -0530
        {1799150400 - 5 * 86400 + 3599, -600, "2026-12-31 02:59"},  // the year before, seconds dropped
        {-3600, 0, "1969-12-31 23:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tvdesk::GuideMinuteText(c.utc, c.offsetMinutes), c.text);
    }
}

}  // namespace
