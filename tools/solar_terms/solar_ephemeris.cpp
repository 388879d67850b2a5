/*
 * Computes the sun's apparent longitude with ERFA and searches for the moment it reaches a solar
 * term's longitude. FindTermMoment takes a calendar guess, refines it on the TT scale by repeated
 * calls to ApparentSolarLongitude, and only then converts the result to Beijing civil time using
 * DeltaTSeconds. Times are passed as modified Julian dates, with ERFA_DJM0 as the other half of
 * ERFA's two-part dates.
 */
#include "solar_ephemeris.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "solar_terms.h"

namespace tvdesk::ephemeris {
namespace {

// The sun's mean motion in longitude, degrees per day.
constexpr double kMeanMotion = 360.0 / 365.2422;
constexpr double kBeijingOffsetDays = 8.0 / 24.0;

// Into (-180, 180].
double SignedDegrees(double degrees)
{
    // fmod keeps the sign of its argument, so d lies between -360 and 360 and one correction is
    // enough: 350 becomes -10, and -190 becomes 170.
    double d = std::fmod(degrees, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d <= -180.0)
        d += 360.0;
    return d;
}

double Squared(double x)
{
    return x * x;
}

// The term's longitude less the sun's at `ttMjd`, in degrees.
double LongitudeShortfall(double target, double ttMjd)
{
    // The wrap keeps the value continuous across 0 degrees: a target of 0 with the sun at 359.5
    // gives 0.5, not -359.5.
    return SignedDegrees(target - ApparentSolarLongitude(ttMjd));
}

}  // namespace

double ApparentSolarLongitude(double ttMjd)
{
    double earthHelio[2][3], earthBary[2][3];
    // Row 0 of each array is position in au, row 1 velocity in au per day.
    eraEpv00(ERFA_DJM0, ttMjd, earthHelio, earthBary);

    // The light that arrives now left the sun about 499 s ago.
    double toSun[3], direction[3], distance = 0.0;
    for (int i = 0; i < 3; ++i)
        toSun[i] = -earthHelio[0][i];
    eraPn(toSun, &distance, direction);
    double thenHelio[2][3], thenBary[2][3];
    eraEpv00(ERFA_DJM0, ttMjd - distance * ERFA_AULT / ERFA_DAYSEC, thenHelio, thenBary);
    for (int i = 0; i < 3; ++i) {
        // The sun's barycentric position is the Earth's barycentric less its heliocentric one. It
        // is taken at the earlier time, while the Earth's own position below stays at the time of
        // arrival.
        const double sunBaryThen = thenBary[0][i] - thenHelio[0][i];
        toSun[i] = sunBaryThen - earthBary[0][i];
    }
    eraPn(toSun, &distance, direction);

    // Aberration by the Earth's barycentric velocity, in units of c.
    double velocity[3], speed2 = 0.0;
    for (int i = 0; i < 3; ++i) {
        velocity[i] = earthBary[1][i] * ERFA_AULT / ERFA_DAYSEC;
        speed2 += Squared(velocity[i]);
    }
    double apparent[3];
    // The last input is the reciprocal of the Lorentz factor, from the speed in units of c.
    eraAb(direction, velocity, distance, std::sqrt(1.0 - speed2), apparent);

    double toEcliptic[3][3], ecliptic[3];
    // Rotates to the mean ecliptic and equinox of date, so precession is included but nutation has
    // still to be added.
    eraEcm06(ERFA_DJM0, ttMjd, toEcliptic);
    eraRxp(toEcliptic, apparent, ecliptic);
    double longitude = 0.0, latitude = 0.0;
    eraC2s(ecliptic, &longitude, &latitude);

    // The true equinox lies the nutation in longitude along the ecliptic.
    double nutationLongitude = 0.0, nutationObliquity = 0.0;
    eraNut06a(ERFA_DJM0, ttMjd, &nutationLongitude, &nutationObliquity);
    return eraAnp(longitude + nutationLongitude) * ERFA_DR2D;
}

// TT less universal time in seconds, from a polynomial chosen by decimal year, each with its own
// zero year for t. The year 2000 falls in the 1986 to 2005 branch with t = 0 and gives 63.86. The
// branches are tested in ascending order, so each needs only its upper bound.
double DeltaTSeconds(double y)
{
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * t * t * t * t;
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    return -20.0 + 32.0 * Squared((y - 1820.0) / 100.0) - 0.5628 * (2150.0 - y);
}

TermMoment FindTermMoment(int year, int index)
{
    const double target = SolarTermLongitude(index);
    const int month = index / 2 + 1;
    double djm0 = 0.0, guess = 0.0;
    // Even indexes start from the 6th and odd ones from the 21st, two per month: index 0 is 6
    // January, index 5 is 21 March, index 23 is 21 December.
    eraCal2jd(year, month, index % 2 == 0 ? 6 : 21, &djm0, &guess);

    // Secant steps from two guesses a day apart; the longitude grows by
    // about a degree a day and never turns back.
    double t0 = guess, t1 = guess + 1.0;
    double f0 = LongitudeShortfall(target, t0), f1 = LongitudeShortfall(target, t1);
    // Stops when a step is under 1e-8 day, about a millisecond, or after 50 steps.
    for (int step = 0; step < 50 && std::fabs(t1 - t0) > 1e-8; ++step) {
        // The shortfall shrinks as the sun advances, so f0 - f1 makes the slope positive. Equal
        // shortfalls would give a zero slope to divide by, so the mean motion stands in.
        const double slope = f1 != f0 ? (f0 - f1) / (t1 - t0) : kMeanMotion;
        const double t2 = t1 + f1 / slope;
        t0 = t1;
        f0 = f1;
        t1 = t2;
        f1 = LongitudeShortfall(target, t1);
    }

    TermMoment moment{year, index, t1, 0, 0, 0.0};
    const double decimalYear = year + (month - 0.5) / 12.0;
    // The middle of the term's month is close enough for DeltaTSeconds, which changes slowly.
    // Subtracting it turns TT into universal time, and eight hours are then added.
    const double beijingMjd = t1 - DeltaTSeconds(decimalYear) / ERFA_DAYSEC + kBeijingOffsetDays;
    int y = 0;
    // The calendar year goes to y and is dropped; moment.year keeps the year asked for.
    eraJd2cal(ERFA_DJM0, beijingMjd, &y, &moment.month, &moment.day, &moment.dayFraction);
    return moment;
}

double SecondsFromMidnight(const TermMoment &moment)
{
    const double f = moment.dayFraction;
    // Distance to the nearer midnight, before or after: a fraction of 0.999 gives about 86 s, not
    // 86314.
    return (f < 0.5 ? f : 1.0 - f) * ERFA_DAYSEC;
}

}  // namespace tvdesk::ephemeris
