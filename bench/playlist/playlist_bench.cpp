// Reading a channel list of 10,000 and 100,000 entries (goal: 10,000 in
// under 100 ms), and the list window's search on each keystroke of a
// query over the larger list (goal: under 16 ms a keystroke).
#include <benchmark/benchmark.h>

#include <string>

#include "channel_filter.h"
#include "channel_list.h"

namespace {

// An M3U like the public lists: groups of 50, every channel with two
// sources, names in Chinese and Latin letters.
std::string MadeList(int entries)
{
    std::string list = "#EXTM3U\n";
    for (int i = 0; i < entries; ++i) {
        const int channel = i / 2;
        list += "#EXTINF:-1 tvg-id=\"c" + std::to_string(channel) + "\" tvg-logo=\"http://logo.example/" +
                std::to_string(channel) + ".png\" group-title=\"分组" + std::to_string(channel / 50) + "\",频道 CCTV-" +
                std::to_string(channel) + " 高清\nhttp://source" + std::to_string(i % 2) + ".example/live/" +
                std::to_string(channel) + "/index.m3u8\n";
    }
    return list;
}

void BM_ReadList(benchmark::State &state)
{
    const std::string list = MadeList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tvdesk::ChannelListRead read = tvdesk::ReadChannelList(list);
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(std::to_string(list.size() / 1024) + " KiB");
}
BENCHMARK(BM_ReadList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// "cctv-12" typed a key at a time; each iteration is one keystroke.
void BM_FilterPerKeystroke(benchmark::State &state)
{
    const tvdesk::ChannelListRead read = tvdesk::ReadChannelList(MadeList(100000));
    const std::string typed = "cctv-12";
    std::size_t keys = 0;
    for (auto _ : state) {
        const std::size_t length = keys++ % typed.size() + 1;
        std::vector<std::size_t> found = tvdesk::FilterChannels(read.list, typed.substr(0, length));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FilterPerKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
