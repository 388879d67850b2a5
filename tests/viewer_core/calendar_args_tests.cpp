/*
 * Checks the calendar command line in two stages: ParseCalendarArgs turns words into a command or
 * an error, and RunCalendarCommand writes the result of that command to a stream. The output tests
 * go through the parser first, so they cover both stages together. Streams are compared whole,
 * line ends included.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "calendar_cli.h"

namespace tvdesk {
namespace {

TEST(CalendarArgs, AcceptsPanelAndLunarCommands)
{
    CalendarArgs panel = ParseCalendarArgs({"panel", "2008-08-08", "09:05:07"});
    ASSERT_TRUE(panel.ok) << panel.error;
    EXPECT_EQ(panel.command.kind, CalendarCommandKind::Panel);
    EXPECT_EQ(panel.command.first.year, 2008);
    EXPECT_EQ(panel.command.first.hour, 9);
    EXPECT_EQ(panel.command.first.second, 7);

    // The time is optional for a panel and defaults to midnight. The year 2101 passes here, while
    // the lunar command refuses it.
    panel = ParseCalendarArgs({"panel", "2101-01-01"});
    ASSERT_TRUE(panel.ok) << panel.error;
    EXPECT_EQ(panel.command.first.hour, 0);

    // These are the first and last days the lunar command takes; one day further on either side is
    // among the rejected cases below.
    const CalendarArgs lunar = ParseCalendarArgs({"lunar", "1901-01-01", "2100-12-31"});
    ASSERT_TRUE(lunar.ok) << lunar.error;
    EXPECT_EQ(lunar.command.kind, CalendarCommandKind::Lunar);
    EXPECT_EQ(lunar.command.last.year, 2100);
}

TEST(CalendarArgs, RejectsMalformedArgumentsWithAMessage)
{
    // Dates and times need their full width, so 2008-8-8 and 9:05:07 fail although their values
    // are valid. A lunar range must not run backwards.
    const std::vector<std::vector<std::string>> rejected = {
        {},
        {"moon", "2008-08-08"},
        {"panel"},
        {"panel", "2008-8-8"},
        {"panel", "2008-02-30"},
        {"panel", "2008-13-01"},
        {"panel", "0099-12-31"},
        {"panel", "2008-08-08", "24:00:00"},
        {"panel", "2008-08-08", "9:05:07"},
        {"panel", "2008-08-08", "09:05:07", "x"},
        {"lunar", "2008-08-08"},
        {"lunar", "1900-12-31", "1901-01-05"},
        {"lunar", "2100-12-01", "2101-01-01"},
        {"lunar", "2008-08-09", "2008-08-08"},
        {"lunar", "2008-08-0x", "2008-08-09"},
    };
    for (const auto &args : rejected) {
        const CalendarArgs parsed = ParseCalendarArgs(args);
        // The last argument identifies the failing case; the empty list has none, and back() on it
        // would be undefined.
        EXPECT_FALSE(parsed.ok) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CalendarCommand, LunarPrintsOneLinePerDay)
{
    const CalendarArgs parsed = ParseCalendarArgs({"lunar", "2023-03-21", "2023-03-23"});
    ASSERT_TRUE(parsed.ok);
    std::ostringstream out;
    RunCalendarCommand(parsed.command, out);
    // Day 30 of month 2 is followed by day 1 of month 2 again: the final 1 marks the leap month.
    EXPECT_EQ(out.str(),
              "2023-03-21 2023 2 30 0\n"
              "2023-03-22 2023 2 1 1\n"
              "2023-03-23 2023 2 2 1\n");
}

TEST(CalendarCommand, PanelPrintsTheTextAsTheTickWritesIt)
{
    const CalendarArgs parsed = ParseCalendarArgs({"panel", "2008-08-08", "20:00:00"});
    ASSERT_TRUE(parsed.ok);
    std::ostringstream out;
    RunCalendarCommand(parsed.command, out);
    EXPECT_EQ(out.str(),
              "★★2008年8月8日★★\r\n\r\n农历戊子年七月初八\r\n\r\n星期五\r\n\r\n"
              "中国男子节（爸爸节）");
}

}  // namespace
}  // namespace tvdesk
