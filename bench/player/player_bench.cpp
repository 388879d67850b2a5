// tvplayer.dll timed as tvdesk drives it, for run-player-bench.sh to set
// beside ffplay on the same stream:
//   tvplayer_bench zap ADDRESS RUNS     each run from tvplayer_play to the
//                                       PLAYING state (the first picture drawn)
//   tvplayer_bench cpu ADDRESS SECONDS  the process's processor time from
//                                       tvplayer_play to SECONDS after PLAYING
// Prints one "key value" line per figure, then the play's status.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "player_driver.h"

namespace {

constexpr DWORD kGuardMs = 30000;

double Seconds(const FILETIME &time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / 1e7;
}

// User and kernel time of this process so far.
double ProcessorSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return -1;
    return Seconds(kernel) + Seconds(user);
}

double NowMs()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void PrintStatus(const TvPlayerStatus &status)
{
    std::printf("state %d failure %d sound %s picture %ux%u shown %llu audio_frames %llu\n", status.state,
                status.failure, status.noSound ? "none" : "yes", status.videoWidth, status.videoHeight,
                static_cast<unsigned long long>(status.framesShown),
                static_cast<unsigned long long>(status.audioFramesPlayed));
}

int Zap(PlayerDriver &driver, const std::wstring &address, int runs)
{
    std::vector<double> times;
    TvPlayerStatus status = {};
    for (int run = 0; run < runs; ++run) {
        const double start = NowMs();
        const std::uint32_t play = driver.Play(address);
        if (!play || !driver.WaitForState(play, TVPLAYER_PLAYING, status, kGuardMs)) {
            std::fprintf(stderr, "tvplayer_bench: run %d did not reach PLAYING\n", run + 1);
            PrintStatus(status);
            return 1;
        }
        times.push_back(NowMs() - start);
        std::printf("zap_ms %.1f\n", times.back());
        driver.Stop();
        driver.Drain();
    }
    std::sort(times.begin(), times.end());
    std::printf("zap_median_ms %.1f\n", times[times.size() / 2]);
    PrintStatus(status);
    return 0;
}

int Cpu(PlayerDriver &driver, const std::wstring &address, int seconds)
{
    const double before = ProcessorSeconds();
    const std::uint32_t play = driver.Play(address);
    TvPlayerStatus status = {};
    if (!play || !driver.WaitForState(play, TVPLAYER_PLAYING, status, kGuardMs)) {
        std::fprintf(stderr, "tvplayer_bench: the stream did not reach PLAYING\n");
        PrintStatus(status);
        return 1;
    }
    // Plays on until the time is up; a failure ends it early.
    const bool failed = driver.WaitUntil([&] { return driver.Status().state == TVPLAYER_FAILED; },
                                         static_cast<DWORD>(seconds) * 1000);
    status = driver.Status();
    driver.Stop();
    const double spent = ProcessorSeconds() - before;
    if (failed) {
        std::fprintf(stderr, "tvplayer_bench: the stream failed before %d s\n", seconds);
        PrintStatus(status);
        return 1;
    }
    std::printf("cpu_s %.2f\n", spent);
    PrintStatus(status);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring mode = argc == 4 ? argv[1] : L"";
    const int count = argc == 4 ? _wtoi(argv[3]) : 0;
    if ((mode != L"zap" && mode != L"cpu") || count < 1 || count > 3600) {
        std::fprintf(stderr, "usage: tvplayer_bench zap ADDRESS RUNS | cpu ADDRESS SECONDS\n");
        return 2;
    }
    PlayerDriver driver;
    const std::string failure = driver.Start();
    if (!failure.empty()) {
        std::fprintf(stderr, "tvplayer_bench: %s\n", failure.c_str());
        return 1;
    }
    const int result = mode == L"zap" ? Zap(driver, argv[2], count) : Cpu(driver, argv[2], count);
    std::fflush(stdout);
    return result;
}
