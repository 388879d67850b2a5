// Channel keys without a window: stepping through the button channels in
// the order of the two columns, and channel numbers typed as digits.
#include "channel_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using tvdesk::ChannelEntry;
using tvdesk::ChannelNumberEntry;
using tvdesk::FindButtonChannel;
using tvdesk::StepButtonChannel;

TEST(ChannelKeys, StepsThroughTheFourteenButtonsInColumnOrderAndWraps)
{
    const char *const order[] = {"按钮1", "按钮2", "按钮3", "按钮4", "按钮6", "按钮7", "按钮8",
                                 "按钮9", "按钮10", "按钮11", "按钮12", "按钮13", "按钮14", "按钮15"};
    const ChannelEntry *current = nullptr;
    for (const char *expected : order) {
        current = &StepButtonChannel(current, 1);
        EXPECT_STREQ(current->trigger, expected);
    }
    current = &StepButtonChannel(current, 1);
    EXPECT_STREQ(current->trigger, "按钮1") << "past the last comes the first";
    for (int i = 13; i >= 0; --i) {
        current = &StepButtonChannel(current, -1);
        EXPECT_STREQ(current->trigger, order[i]) << "backwards, " << i;
    }
}

TEST(ChannelKeys, StepsFromNoButtonChannelToTheFirstOrTheLast)
{
    const struct {
        const char *what;
        const ChannelEntry *current;
        int step;
        const char *expected;
    } kCases[] = {
        {"none yet, next", nullptr, 1, "按钮1"},
        {"none yet, previous", nullptr, -1, "按钮15"},
        {"a regional channel, next", &tvdesk::kRegionalChannels[5], 1, "按钮1"},
        {"a regional channel, previous", &tvdesk::kRegionalChannels[5], -1, "按钮15"},
        {"first, previous", FindButtonChannel("按钮1"), -1, "按钮15"},
        {"last, next", FindButtonChannel("按钮15"), 1, "按钮1"},
        {"over the gap in the left column", FindButtonChannel("按钮4"), 1, "按钮6"},
        {"across the columns", FindButtonChannel("按钮9"), 1, "按钮10"},
    };
    for (const auto &c : kCases)
        EXPECT_STREQ(StepButtonChannel(c.current, c.step).trigger, c.expected) << c.what;
}

struct Key {
    char digit;
    std::uint32_t time;
    const char *chosen;  // trigger of the channel chosen at this key, nullptr for none
};

struct Typing {
    const char *what;
    std::vector<Key> keys;
    const char *settled;  // what the number still waiting at the end names, when it is settled
};

TEST(ChannelKeys, DigitsChooseTheChannelOfThatNumber)
{
    const Typing kCases[] = {
        {"a digit no number starts with chooses at once", {{'2', 0, "按钮2"}}, nullptr},
        {"9", {{'9', 0, "按钮9"}}, nullptr},
        {"1 waits for a second digit", {{'1', 0, nullptr}}, "按钮1"},
        {"1 then 2 chooses 12", {{'1', 0, nullptr}, {'2', 400, "按钮12"}}, nullptr},
        {"1 then 0 chooses 10", {{'1', 0, nullptr}, {'0', 1000, "按钮10"}}, nullptr},
        {"5 names no channel", {{'5', 0, nullptr}}, nullptr},
        {"0 names no channel", {{'0', 0, nullptr}}, nullptr},
        {"13 names no channel", {{'1', 0, nullptr}, {'3', 200, nullptr}}, nullptr},
        {"a second digit too late begins a new number", {{'1', 0, nullptr}, {'2', 1001, "按钮2"}}, nullptr},
        {"after a chosen number the next digit begins anew",
         {{'1', 0, nullptr}, {'1', 10, "按钮11"}, {'1', 20, nullptr}},
         "按钮1"},
        {"after a number with no channel too", {{'1', 0, nullptr}, {'5', 10, nullptr}, {'7', 20, "按钮7"}}, nullptr},
        {"the clock may wrap between the digits",
         {{'1', 0xFFFFFF00u, nullptr}, {'2', 0x00000010u, "按钮12"}},
         nullptr},
    };
    for (const Typing &c : kCases) {
        SCOPED_TRACE(c.what);
        ChannelNumberEntry entry;
        for (const Key &key : c.keys) {
            const ChannelEntry *chosen = tvdesk::TypeChannelDigit(entry, key.digit, key.time);
            if (key.chosen) {
                ASSERT_NE(chosen, nullptr) << key.digit;
                EXPECT_STREQ(chosen->trigger, key.chosen);
            } else {
                EXPECT_EQ(chosen, nullptr) << key.digit << " chose " << (chosen ? chosen->trigger : "");
            }
        }
        const ChannelEntry *settled = tvdesk::SettleChannelNumber(entry);
        if (c.settled) {
            ASSERT_NE(settled, nullptr);
            EXPECT_STREQ(settled->trigger, c.settled);
        } else {
            EXPECT_EQ(settled, nullptr);
        }
        EXPECT_EQ(tvdesk::SettleChannelNumber(entry), nullptr) << "settled twice";
    }
}

TEST(ChannelKeys, AWaitingNumberExpiresAfterOneSecond)
{
    ChannelNumberEntry entry;
    EXPECT_FALSE(tvdesk::ChannelNumberExpired(entry, 5000)) << "nothing waits";
    tvdesk::TypeChannelDigit(entry, '1', 5000);
    EXPECT_FALSE(tvdesk::ChannelNumberExpired(entry, 5000));
    EXPECT_FALSE(tvdesk::ChannelNumberExpired(entry, 6000));
    EXPECT_TRUE(tvdesk::ChannelNumberExpired(entry, 6001));
}

TEST(ChannelKeys, NumbersAreTheCaptionsOfTheNumberedButtons)
{
    const struct {
        const char *digits;
        const char *trigger;  // nullptr: no channel
    } kCases[] = {
        {"1", "按钮1"},   {"4", "按钮4"},   {"5", nullptr},   {"6", "按钮6"},  {"10", "按钮10"},
        {"12", "按钮12"}, {"13", nullptr},  {"01", nullptr},  {"", nullptr},   {"新闻", nullptr},
    };
    for (const auto &c : kCases) {
        const ChannelEntry *channel = tvdesk::ButtonChannelNumbered(c.digits);
        if (c.trigger) {
            ASSERT_NE(channel, nullptr) << c.digits;
            EXPECT_STREQ(channel->trigger, c.trigger);
        } else {
            EXPECT_EQ(channel, nullptr) << c.digits;
        }
    }
}

}  // namespace
