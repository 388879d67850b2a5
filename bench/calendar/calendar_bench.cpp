// The once-a-second tick's work, the lunar conversion over its whole range,
// every day's tooltip text and names as the month view makes them, and the
// solar terms: the table lookup tvdesk does and the astronomical computation
// that made the table.
#include <benchmark/benchmark.h>

#include "clock_panel.h"
#include "date_time.h"
#include "day_details.h"
#include "festival_table.h"
#include "lunar_calendar.h"
#include "lunar_festivals.h"
#include "season_counts.h"
#include "sexagenary.h"
#include "shutdown_check.h"
#include "solar_ephemeris.h"
#include "solar_terms.h"

namespace {

// Takes the place of a real power control in the tick benchmark: it only counts the requests, so a
// check that fires during the run switches nothing off.
class NoPower : public tvdesk::PowerControl {
public:
    void PowerOff() override { ++calls; }
    long calls = 0;
};

// Times one tick as a whole: two texts built, one shutdown check and the step to the next second.
// The watch and the fields are made before the loop, so their cost is outside the timing.
void BM_WholeTick(benchmark::State &state)
{
    tvdesk::CivilDateTime now{2008, 12, 31, 23, 59, 0};
    const tvdesk::ShutdownFields fields{2008, 12, 31, "23", "56", "0"};
    NoPower power;
    tvdesk::ShutdownWatch watch = tvdesk::StartShutdownWatch(fields, now);
    for (auto _ : state) {
        // The strings are made and destroyed inside the loop, so what it costs to build and free
        // them counts as part of the tick.
        std::string clock = tvdesk::ClockText(now);
        std::string panel = tvdesk::DatePanelText(now);
        const bool fired = tvdesk::RunShutdownCheck(watch, now, fields, power);
        // Without these calls the compiler could drop results that nothing else reads, and part of
        // the tick with them.
        benchmark::DoNotOptimize(clock);
        benchmark::DoNotOptimize(panel);
        benchmark::DoNotOptimize(fired);
        // The time is carried from one iteration to the next, never reset, so each tick formats a
        // different second. From 23:59:00, sixty iterations lead to 2009-01-01 00:00:00, which
        // brings a change of minute, day, month and year into the run.
        now = tvdesk::AddSeconds(now, 1);
    }
}
BENCHMARK(BM_WholeTick);

void BM_FestivalLookupLastRow(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tvdesk::FestivalText(2008, 12, 31));
}
BENCHMARK(BM_FestivalLookupLastRow);

void BM_ConvertEveryDay1901To2100(benchmark::State &state)
{
    long days = 0;
    for (auto _ : state) {
        // Reset for each pass, so after the loop it holds the days of one pass, not of the whole
        // run: 200 years of 365 days plus 49 leap days (2100 has none) make 73049.
        days = 0;
        for (int year = tvdesk::kLunarFirstYear; year <= tvdesk::kLunarLastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const int length = tvdesk::DaysInMonth(year, month);
                for (int day = 1; day <= length; ++day) {
                    benchmark::DoNotOptimize(tvdesk::GregorianToLunar(year, month, day));
                    ++days;
                }
            }
        }
    }
    state.counters["days"] = static_cast<double>(days);
    // The library wants the total over all iterations here, hence the product; it then reports
    // days per second.
    state.SetItemsProcessed(state.iterations() * days);
}
BENCHMARK(BM_ConvertEveryDay1901To2100)->Unit(benchmark::kMillisecond);

// Calls `work` for every day of 1901..2100 and reports the time per day.
template <typename Work>
void EveryDay(benchmark::State &state, Work work)
{
    // Declared outside the loop because the counters below read it once the timing has ended.
    long days = 0;
    for (auto _ : state) {
        days = 0;
        for (int year = tvdesk::kLunarFirstYear; year <= tvdesk::kLunarLastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const int length = tvdesk::DaysInMonth(year, month);
                for (int day = 1; day <= length; ++day) {
                    // Any result is dropped here, so `work` itself has to pass what it computes to
                    // DoNotOptimize.
                    work(year, month, day);
                    ++days;
                }
            }
        }
    }
    state.counters["days"] = static_cast<double>(days);
    // The rate flag multiplies by the iterations and divides by the elapsed time, giving days per
    // second; kInvert turns that into seconds per day. A pass of 73049 days taking 73.049 ms shows
    // as one microsecond.
    state.counters["per_day"] = benchmark::Counter(
        static_cast<double>(days), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * days);
}

// The lunar festival, the sexagenary names and the count of 数九 or 三伏.
void BM_EveryDaysNames1901To2100(benchmark::State &state)
{
    // All three lookups run for each day, so the per_day figure is their sum.
    EveryDay(state, [](int year, int month, int day) {
        benchmark::DoNotOptimize(tvdesk::LunarFestivalOn(year, month, day));
        benchmark::DoNotOptimize(tvdesk::SexagenaryOn(year, month, day));
        benchmark::DoNotOptimize(tvdesk::SeasonCountOn(year, month, day));
    });
}
BENCHMARK(BM_EveryDaysNames1901To2100)->Unit(benchmark::kMillisecond);

// The whole tooltip text, as the month view makes it for each of its cells.
void BM_EveryDaysTooltipText1901To2100(benchmark::State &state)
{
    EveryDay(state, [](int year, int month, int day) {
        std::string text = tvdesk::DayTooltipText(year, month, day);
        benchmark::DoNotOptimize(text);
    });
}
BENCHMARK(BM_EveryDaysTooltipText1901To2100)->Unit(benchmark::kMillisecond);

void BM_EveryTermFromTheTable1901To2100(benchmark::State &state)
{
    long terms = 0;
    for (auto _ : state) {
        terms = 0;
        for (int year = tvdesk::kSolarTermFirstYear; year <= tvdesk::kSolarTermLastYear; ++year) {
            for (int index = 0; index < tvdesk::kSolarTermCount; ++index) {
                // The index counts from 0 within each year.
                benchmark::DoNotOptimize(tvdesk::SolarTermDate(year, index));
                ++terms;
            }
        }
    }
    state.counters["terms"] = static_cast<double>(terms);
    state.SetItemsProcessed(state.iterations() * terms);
}
BENCHMARK(BM_EveryTermFromTheTable1901To2100)->Unit(benchmark::kMillisecond);

// Walks the same years and indices as the table benchmark above, so the two times can be compared
// directly.
void BM_EveryTermComputed1901To2100(benchmark::State &state)
{
    long terms = 0;
    for (auto _ : state) {
        terms = 0;
        for (int year = tvdesk::kSolarTermFirstYear; year <= tvdesk::kSolarTermLastYear; ++year) {
            for (int index = 0; index < tvdesk::kSolarTermCount; ++index) {
                benchmark::DoNotOptimize(tvdesk::ephemeris::FindTermMoment(year, index));
                ++terms;
            }
        }
    }
    state.counters["terms"] = static_cast<double>(terms);
    state.SetItemsProcessed(state.iterations() * terms);
}
BENCHMARK(BM_EveryTermComputed1901To2100)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs the benchmarks registered above and reads the library's command line
// flags.
BENCHMARK_MAIN();
