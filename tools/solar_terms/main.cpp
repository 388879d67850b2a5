// generate-solar-terms: the term table from the solar ephemeris.
//   table     the source of viewer/core/solar_term_table.cpp
//   moments   every term's moment in UTC+8, one line each
#include <cstring>
#include <iostream>

#include "table_source.h"

int main(int argc, char **argv)
{
    using namespace tvdesk::ephemeris;
    const bool table = argc == 2 && std::strcmp(argv[1], "table") == 0;
    const bool moments = argc == 2 && std::strcmp(argv[1], "moments") == 0;
    if (!table && !moments) {
        std::cerr << "usage: generate-solar-terms table|moments\n";
        return 2;
    }
    const std::vector<TermMoment> all = EveryTermMoment();
    if (moments) {
        for (const TermMoment &m : all)
            std::cout << MomentLine(m) << '\n';
    } else {
        std::string error;
        const std::string source = SolarTermTableSource(all, error);
        if (source.empty()) {
            std::cerr << "generate-solar-terms: " << error << '\n';
            return 1;
        }
        std::cout << source;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
