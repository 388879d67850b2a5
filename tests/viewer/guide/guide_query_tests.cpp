// Now and next on a channel at a moment: at a start the programme starting
// is on air, at a stop the one stopping is not, in a gap only the next, past
// the last nothing.
#include "programme_guide.h"

#include <gtest/gtest.h>

#include <string>

namespace {

tvdesk::GuideProgramme At(std::int64_t start, std::int64_t stop, const char *title)
{
    return {{start, 0}, {stop, 0}, title};
}

TEST(GuideQueryTest, FindsNowAndNextAtAMoment)
{
    const tvdesk::GuideChannel channel = {"c1",
                                          {At(100, 200, "A"), At(200, 300, "B"), At(400, 500, "C"),
                                           At(500, 900, "D"), At(600, 700, "E inside D")}};
    const struct {
        std::int64_t moment;
        const char *now;
        const char *next;
    } cases[] = {
        {50, "", "A"},   {100, "A", "B"}, {199, "A", "B"}, {200, "B", "C"}, {300, "", "C"},
        {350, "", "C"},  {499, "C", "D"}, {550, "D", "E inside D"},
        {650, "E inside D", ""},
        {750, "", ""},  // E, the last to start, has stopped: D's remainder is not looked for
        {900, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moment);
        const tvdesk::NowAndNext at = tvdesk::ProgrammesAt(channel, c.moment);
        EXPECT_EQ(at.now ? at.now->title : "", c.now);
        EXPECT_EQ(at.next ? at.next->title : "", c.next);
    }
    EXPECT_EQ(tvdesk::ProgrammesAt(tvdesk::GuideChannel{"empty", {}}, 100).now, nullptr);
}

}  // namespace
