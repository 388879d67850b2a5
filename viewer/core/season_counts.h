// The counted days of the year's coldest and hottest weeks: 数九, nine
// periods of nine days from 冬至 (一九 .. 九九), and 三伏 (初伏, 中伏, 末伏).
// Names are UTF-8.
#pragma once

namespace tvdesk {

struct SeasonCount {
    const char *name;  // "二九", "中伏"; "" outside every period
    int day;           // the day within the period, from 1; 0 outside every period
};

SeasonCount SeasonCountOn(int year, int month, int day);

}  // namespace tvdesk
