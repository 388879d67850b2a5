// Reading a generated XMLTV guide of about 100 MB, plain and gzipped, for a
// list of 600 of its 1200 channels (500 matched by id, 100 by name): the
// time and the peak memory of each read (goals: under 3 s, under 64 MB).
// Each read runs in a child process of its own, so that its peak is its own.
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "date_time.h"
#include "programme_guide.h"

namespace {

constexpr int kChannels = 1200;
constexpr int kWantedById = 500;
constexpr int kWantedByName = 100;
// 2027-01-05 12:00 UTC; the guide runs from two days before to nine after.
constexpr std::int64_t kNow = 1799150400;
constexpr std::int64_t kFirstStart = kNow - 2 * 86400;
constexpr std::int64_t kLastStart = kNow + 9 * 86400;
constexpr std::int64_t kSlot = 30 * 60;

std::string XmltvTime(std::int64_t utc)
{
    const tvdesk::CivilDateTime civil = tvdesk::AddSeconds({1970, 1, 1, 0, 0, 0}, utc + 8 * 3600);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d +0800", civil.year, civil.month, civil.day,
                  civil.hour, civil.minute, civil.second);
    return text;
}

// Writes the guide through `write`, a channel's programmes together as
// guides from the grabbers have them.
template <typename Write>
void WriteGuide(Write write)
{
    write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv generator-info-name=\"bench\">\n");
    for (int c = 0; c < kChannels; ++c) {
        const std::string id = std::to_string(c);
        write("<channel id=\"ch" + id + "\"><display-name lang=\"zh\">频道 " + id +
              " 高清</display-name><display-name>Channel-" + id + "</display-name></channel>\n");
    }
    for (int c = 0; c < kChannels; ++c) {
        const std::string channel = "ch" + std::to_string(c);
        int episode = 0;
        for (std::int64_t start = kFirstStart; start < kLastStart; start += kSlot, ++episode) {
            const std::string number = std::to_string(episode);
            write("<programme start=\"" + XmltvTime(start) + "\" stop=\"" + XmltvTime(start + kSlot) +
                  "\" channel=\"" + channel + "\"><title lang=\"zh\">电视剧 第" + number + "集（" + channel +
                  "）</title><desc lang=\"zh\">第" + number + "集。</desc></programme>\n");
        }
    }
    write("</tv>\n");
}

std::vector<tvdesk::WantedChannel> Wanted()
{
    std::vector<tvdesk::WantedChannel> wanted;
    for (int c = 0; c < kWantedById; ++c)
        wanted.push_back({"ch" + std::to_string(c * 2), "频道 " + std::to_string(c * 2)});
    for (int c = 0; c < kWantedByName; ++c)
        wanted.push_back({"", "channel " + std::to_string(c * 2 + 1)});
    return wanted;
}

// The read, in this (child) process: prints its time and what it kept.
int ReadOnce(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 1;
    const tvdesk::GuideByteSource source = [&](char *buffer, std::size_t size) -> std::ptrdiff_t {
        const std::size_t got = std::fread(buffer, 1, size, file);
        return std::ferror(file) ? -1 : static_cast<std::ptrdiff_t>(got);
    };
    const std::vector<tvdesk::WantedChannel> wanted = Wanted();
    const auto began = std::chrono::steady_clock::now();
    const tvdesk::ProgrammeGuideRead read = tvdesk::ReadProgrammeGuide(source, wanted, kNow);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::fclose(file);
    if (!read.ok || !read.guide.damage.empty()) {
        std::fprintf(stderr, "guide_bench: %s: %s%s\n", path.c_str(), read.error.c_str(), read.guide.damage.c_str());
        return 1;
    }
    std::size_t matched = 0;
    std::size_t programmes = 0;
    for (std::size_t index : read.guide.channelOfWanted)
        matched += index != tvdesk::kNoGuideChannel;
    for (const tvdesk::GuideChannel &channel : read.guide.channels)
        programmes += channel.programmes.size();
    std::printf("%-14s %6.0f MB  read in %.2f s, %zu of %zu channels matched, %zu programmes kept",
                std::filesystem::path(path).filename().c_str(),
                static_cast<double>(std::filesystem::file_size(path)) / 1e6, seconds, matched, wanted.size(),
                programmes);
    std::fflush(stdout);
    return 0;
}

// The read in a child; prints the child's peak memory after its line.
bool MeasuredRead(const std::string &path)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(ReadOnce(path));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    std::printf(", peak %.1f MB\n", static_cast<double>(usage.ru_maxrss) * 1024 / 1e6);
    return true;
}

}  // namespace

int main()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "guide-bench-XXXXXX").string();
    if (!mkdtemp(&pattern[0]))
        return 1;
    const std::filesystem::path folder = pattern;
    const std::string plain = (folder / "guide.xml").string();
    const std::string gzipped = (folder / "guide.xml.gz").string();
    bool ok = true;
    if (std::FILE *file = std::fopen(plain.c_str(), "wb")) {
        WriteGuide([&](const std::string &text) { ok = ok && std::fwrite(text.data(), 1, text.size(), file) == text.size(); });
        ok = std::fclose(file) == 0 && ok;
    } else {
        ok = false;
    }
    if (gzFile file = gzopen(gzipped.c_str(), "wb6")) {
        WriteGuide([&](const std::string &text) {
            ok = ok && gzwrite(file, text.data(), static_cast<unsigned>(text.size())) == static_cast<int>(text.size());
        });
        ok = gzclose(file) == Z_OK && ok;
    } else {
        ok = false;
    }
    ok = ok && MeasuredRead(plain) && MeasuredRead(gzipped);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (!ok)
        std::fprintf(stderr, "guide_bench: the guide could not be written or read\n");
    return ok ? 0 : 1;
}
