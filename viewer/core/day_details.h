// What the lunar month calendar tells about one day beyond its cell: the
// festival line of the day, and the day's whole text for its tooltip. UTF-8.
#pragma once

#include <string>

namespace tvdesk {

// The festival table's names of a day without the kind digit, or an empty
// text when the table has no row for the day.
std::string FestivalNameOn(int year, int month, int day);

// Lines joined with "\n": the Gregorian date, the lunar date, then the
// festival text and the solar term's name when the day has them, uncut.
//   "2008年8月7日\n农历戊子年七月初七\n立秋"
std::string DayDetailText(int year, int month, int day);

// The sexagenary year, month and day and the year's animal:
// "丙午年 庚子月 庚午日 【马年】"; empty outside the supported range.
std::string SexagenaryLine(int year, int month, int day);

// The tooltip's text: DayDetailText's lines, the sexagenary line, the lunar
// festival, the day the holiday notices name (休 or 班), the day's place in
// 数九 or 三伏, then its pentad, all uncut.
//   "2026年2月17日\n农历丙午年正月初一\n丙午年 庚寅月 壬戌日 【马年】\n春节\n休 春节\n七九第5天\n
//    立春 三候 鱼陟负冰"
//   "2026年12月22日\n农历丙午年冬月十四\n冬至\n丙午年 庚子月 庚午日 【马年】\n一九第1天\n冬至 初候 蚯蚓结"
std::string DayTooltipText(int year, int month, int day);

}  // namespace tvdesk
