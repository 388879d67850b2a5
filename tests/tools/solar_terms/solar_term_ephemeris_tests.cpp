// The solar term table against the ephemeris that generated it, and that
// ephemeris against an independent one: libnova's VSOP87 with the IAU 1976
// precession and the IAU 1980 nutation (a different theory and different code
// from ERFA's).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/solar.h>

#include "solar_ephemeris.h"
#include "solar_terms.h"
#include "table_source.h"

namespace tvdesk::ephemeris {
namespace {

constexpr double kRadiansPerDegree = M_PI / 180.0;
constexpr double kMjdToJd = 2400000.5;
// The two theories' moments differ by up to 35 s (1901), mostly through the
// older precession; beyond this the date check could not tell them apart.
constexpr double kTheoriesAgreeSeconds = 40.0;

const std::vector<TermMoment> &Moments()
{
    static const std::vector<TermMoment> moments = EveryTermMoment();
    return moments;
}

double SignedDegrees(double degrees)
{
    return std::remainder(degrees, 360.0);
}

// The sun's apparent longitude of date after libnova: its geometric position
// (VSOP87, FK5, J2000 ecliptic) turned to the J2000 equator, precessed to the
// date, turned to the mean ecliptic of date, then the nutation in longitude
// and the aberration (-20.4898" / R) added.
double LibnovaApparentLongitude(double ttMjd)
{
    const double jd = ttMjd + kMjdToJd;
    ln_helio_posn sun{};
    ln_get_solar_geom_coords(jd, &sun);
    ln_nutation nutation{};
    ln_get_nutation(jd, &nutation);

    const double obliquity2000 = (23.0 + 26.0 / 60.0 + 21.448 / 3600.0) * kRadiansPerDegree;
    const double l = sun.L * kRadiansPerDegree, b = sun.B * kRadiansPerDegree;
    const double x = std::cos(b) * std::cos(l), y = std::cos(b) * std::sin(l), z = std::sin(b);
    const double y2000 = y * std::cos(obliquity2000) - z * std::sin(obliquity2000);
    const double z2000 = y * std::sin(obliquity2000) + z * std::cos(obliquity2000);
    ln_equ_posn mean2000{std::atan2(y2000, x) / kRadiansPerDegree, std::asin(z2000) / kRadiansPerDegree};
    ln_equ_posn ofDate{};
    ln_get_equ_prec(&mean2000, jd, &ofDate);

    const double ra = ofDate.ra * kRadiansPerDegree, dec = ofDate.dec * kRadiansPerDegree;
    const double obliquity = nutation.ecliptic * kRadiansPerDegree;
    const double xd = std::cos(dec) * std::cos(ra);
    const double yd = std::cos(dec) * std::sin(ra) * std::cos(obliquity) + std::sin(dec) * std::sin(obliquity);
    const double longitude = std::atan2(yd, xd) / kRadiansPerDegree + nutation.longitude -
                             20.4898 / 3600.0 / sun.R;
    return longitude - 360.0 * std::floor(longitude / 360.0);
}

// libnova's moment of a term, found by Newton steps from ERFA's.
double LibnovaMoment(const TermMoment &erfa)
{
    const double target = SolarTermLongitude(erfa.index);
    double t = erfa.ttMjd;
    for (int step = 0; step < 6; ++step)
        t += SignedDegrees(target - LibnovaApparentLongitude(t)) / (360.0 / 365.2422);
    return t;
}

std::string ReadFile(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SolarTermTable, HoldsTheComputedDayOfEveryTerm)
{
    ASSERT_EQ(4800u, Moments().size());
    for (const TermMoment &m : Moments()) {
        const SolarTermDay day = SolarTermDate(m.year, m.index);
        EXPECT_TRUE(day.valid && day.month == m.month && day.day == m.day) << MomentLine(m);
    }
}

TEST(SolarTermTable, IsTheGeneratorsOutput)
{
    std::string error;
    const std::string generated = SolarTermTableSource(Moments(), error);
    ASSERT_EQ("", error);
    EXPECT_TRUE(generated == ReadFile(SOLAR_TERM_TABLE_SOURCE))
        << "regenerate viewer/core/solar_term_table.cpp with generate-solar-terms table";
}

// Every moment agrees with libnova's within kTheoriesAgreeSeconds, and so does
// every date but those of terms that close to midnight, listed here.
TEST(SolarTermEphemeris, AgreesWithAnIndependentTheory)
{
    double largest = 0.0;
    std::vector<std::string> otherDay;
    for (const TermMoment &m : Moments()) {
        const double shift = LibnovaMoment(m) - m.ttMjd;  // days; the same Delta T for both
        largest = std::fmax(largest, std::fabs(shift) * 86400.0);
        EXPECT_LT(std::fabs(shift) * 86400.0, kTheoriesAgreeSeconds) << MomentLine(m);
        if (std::floor(m.dayFraction + shift) != 0.0) {
            otherDay.push_back(MomentLine(m));
            EXPECT_LT(SecondsFromMidnight(m), kTheoriesAgreeSeconds) << MomentLine(m);
        }
    }
    std::cout << "largest difference from libnova: " << largest << " s\n";
    const std::vector<std::string> expected = {
        "1923-02-19 23:59:40 雨水",
    };
    EXPECT_EQ(expected, otherDay);
}

// The Delta T polynomials near the values observed at the start of each
// decade (Morrison and Stephenson; IERS).
TEST(SolarTermEphemeris, DeltaTNearObservedValues)
{
    const struct {
        double year;
        double seconds;
    } kObserved[] = {{1900, -2.72}, {1910, 10.38}, {1920, 21.16}, {1930, 24.02}, {1940, 24.33},
                     {1950, 29.15}, {1960, 33.15}, {1970, 40.18}, {1980, 50.54}, {1990, 56.86},
                     {2000, 63.83}, {2010, 66.07}};
    for (const auto &o : kObserved)
        EXPECT_NEAR(o.seconds, DeltaTSeconds(o.year), 1.0) << o.year;
}

}  // namespace
}  // namespace tvdesk::ephemeris
