// The sexagenary year, month and day and the animal on published days.
#include <gtest/gtest.h>

#include <string>

#include "lunar_calendar.h"
#include "sexagenary.h"

namespace tvdesk {
namespace {

std::string Names(int year, int month, int day)
{
    const SexagenaryDate names = SexagenaryOn(year, month, day);
    if (!names.valid)
        return "invalid";
    return SexagenaryName(names.year) + " " + SexagenaryName(names.month) + " " +
           SexagenaryName(names.day) + " " + ZodiacAnimal(names.lunarYear);
}

TEST(Sexagenary, YearMonthDayAndAnimalOnPublishedDays)
{
    const struct {
        int year, month, day;
        const char *names;
    } kCases[] = {
        // The day cycle's reference, and days published with their names.
        {1949, 10, 1, "己丑 癸酉 甲子 牛"},
        {2000, 1, 1, "己卯 丙子 戊午 兔"},
        {2024, 2, 10, "甲辰 丙寅 甲辰 龙"},
        {2026, 12, 22, "丙午 庚子 庚午 马"},
        // 春节 2023 (1-22) came before 立春 (2-4): the year is 癸卯 from 春节,
        // the month 丑 of the solar year 壬寅 until 立春, so 癸丑, not 乙丑.
        {2023, 1, 21, "壬寅 癸丑 己卯 虎"},
        {2023, 1, 22, "癸卯 癸丑 庚辰 兔"},
        {2023, 2, 3, "癸卯 癸丑 壬辰 兔"},
        {2023, 2, 4, "癸卯 甲寅 癸巳 兔"},
        // 立春 2024 (2-4) came before 春节 (2-10): the month turns to 丙寅 of
        // the solar year 甲辰 while the year is still 癸卯.
        {2024, 2, 3, "癸卯 乙丑 丁酉 兔"},
        {2024, 2, 4, "癸卯 丙寅 戊戌 兔"},
        {2024, 2, 9, "癸卯 丙寅 癸卯 兔"},
        // The month turns on each 节 day: 惊蛰, 大雪, 小寒.
        {2024, 3, 4, "甲辰 丙寅 丁卯 龙"},
        {2024, 3, 5, "甲辰 丁卯 戊辰 龙"},
        {2024, 12, 5, "甲辰 乙亥 癸卯 龙"},
        {2024, 12, 6, "甲辰 丙子 甲辰 龙"},
        {2025, 1, 4, "甲辰 丙子 癸酉 龙"},
        {2025, 1, 5, "甲辰 丁丑 甲戌 龙"},
        // The ends of the range: before 小寒 1901 the month is 戊子 of 1900.
        {1901, 1, 1, "庚子 戊子 己卯 鼠"},
        {1901, 1, 6, "庚子 己丑 甲申 鼠"},
        {2100, 12, 31, "庚申 戊子 丁未 猴"},
        {1900, 12, 31, "invalid"},
        {2101, 1, 1, "invalid"},
        {2008, 2, 30, "invalid"},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.names, Names(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

TEST(Sexagenary, NamesAndAnimalsOfTheCycle)
{
    EXPECT_EQ("甲子", SexagenaryName(0));
    EXPECT_EQ("乙丑", SexagenaryName(1));
    EXPECT_EQ("甲戌", SexagenaryName(10));
    EXPECT_EQ("癸亥", SexagenaryName(59));
    EXPECT_EQ("甲子", SexagenaryName(60));
    EXPECT_EQ("癸亥", SexagenaryName(-1));
    EXPECT_EQ("鼠", ZodiacAnimal(2008));
    EXPECT_EQ("龙", ZodiacAnimal(2024));
    EXPECT_EQ("猪", ZodiacAnimal(2019));
    EXPECT_EQ("马", ZodiacAnimal(2026));
}

}  // namespace
}  // namespace tvdesk
