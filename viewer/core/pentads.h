// The 72 pentads (七十二候, 物候): three to each solar term, named in the
// traditional order from 立春's 东风解冻. A day is in the pentad of the term
// in force on it (the last term on or before it): 初候 for days 0 to 4 after
// the term's day, 二候 for 5 to 9, 三候 from the 10th on. 1901 to 2100, as
// the term table. Names are UTF-8.
#pragma once

#include <string>

namespace tvdesk {

inline constexpr int kPentadCount = 72;

struct Pentad {
    bool valid;  // false outside the term table
    int term;    // the term in force, as SolarTermName's index
    int phase;   // 0 初候, 1 二候, 2 三候
};

Pentad PentadOn(int year, int month, int day);

// "东风解冻" for 立春's 初候; "" for a pentad that is not valid.
const char *PentadName(const Pentad &pentad);
// "初候", "二候", "三候"; "" outside 0..2.
const char *PentadPhaseName(int phase);

// "立春 二候 蛰虫始振"; "" outside the term table.
std::string PentadText(int year, int month, int day);

}  // namespace tvdesk
