// The moments of the solar terms from a full solar ephemeris, for generating
// the term table at development time and for checking it. Build machine only:
// it needs ERFA.
//
// Method: the Earth's heliocentric and barycentric position and velocity from
// ERFA's eraEpv00 (a fit to the JPL DE405 ephemeris; for 1900-2100 within
// 4.6 km in position, a few thousandths of an arcsecond seen from the Earth),
// the Sun's position corrected for light time, the relativistic annual
// aberration from the Earth's barycentric velocity, the IAU 2006 precession
// to the mean ecliptic and equinox of date (eraEcm06) and the IAU 2000A
// nutation in longitude (eraNut06a). The sun's longitude is then good to
// about 0.01 arcsecond, a quarter of a second of time. TT becomes UT through
// Espenak and Meeus's polynomials for Delta T (NASA's Five Millennium Canon
// of Solar Eclipses, 2006): within a second or two of the observed values up
// to now; the extrapolation beyond the present is a forecast that other
// forecasts contradict by tens of seconds by 2050 and by a few minutes by
// 2100. A term within that margin of midnight UTC+8 may fall on the other day
// in a calendar made with another forecast.
#pragma once

namespace tvdesk::ephemeris {

// Apparent geocentric ecliptic longitude of the sun, referred to the true
// equinox of date, in degrees 0..360; `ttMjd` is the Terrestrial Time as a
// modified Julian date.
double ApparentSolarLongitude(double ttMjd);

// TT - UT in seconds at a decimal year (2000.5 is the middle of 2000).
double DeltaTSeconds(double decimalYear);

struct TermMoment {
    int year;
    int index;          // 0..23 as in solar_terms.h
    double ttMjd;       // when the longitude is reached, TT
    int month;          // the date and time of day in UTC+8
    int day;
    double dayFraction;
};

// The moment term `index` of `year` is reached, found to a millisecond.
TermMoment FindTermMoment(int year, int index);

// Seconds between the moment and the nearest midnight UTC+8.
double SecondsFromMidnight(const TermMoment &moment);

}  // namespace tvdesk::ephemeris
