#include "guide_cli.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "date_time.h"
#include "guide_time.h"
#include "programme_guide.h"

namespace tvdesk {

namespace {

struct Moment {
    std::int64_t utc = 0;
    int offsetMinutes = 0;
};

bool Digits(std::string_view text, std::size_t at, std::size_t count, int &value)
{
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DD HH:MM:SS ±HHMM", exactly.
bool ParseMoment(std::string_view text, Moment &moment)
{
    constexpr std::string_view kShape = "0000-00-00 00:00:00 +0000";
    if (text.size() != kShape.size())
        return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] != '0' && kShape[i] != '+' && text[i] != kShape[i])
            return false;
    }
    int year, month, day, hour, minute, second, offsetHours, offsetMinutes;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second) ||
        (text[20] != '+' && text[20] != '-') || !Digits(text, 21, 2, offsetHours) ||
        !Digits(text, 23, 2, offsetMinutes))
        return false;
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59 || offsetHours > 14 || offsetMinutes > 59)
        return false;
    moment.offsetMinutes = (text[20] == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
    moment.utc = GuideUtc(year, month, day, hour, minute, second, moment.offsetMinutes);
    return true;
}

void WriteProgramme(const char *which, const GuideProgramme &programme, int offsetMinutes, std::ostream &out)
{
    out << which << '\t' << GuideMinuteText(programme.start.utc, offsetMinutes) << '\t'
        << GuideMinuteText(programme.stop.utc, offsetMinutes) << '\t' << programme.title << '\n';
}

}  // namespace

int RunGuideCommand(const std::string &file, const std::string &id, const std::string &moment, std::ostream &out,
                    std::ostream &err)
{
    Moment at;
    if (!ParseMoment(moment, at)) {
        err << "tvdesk-channels: the moment must read YYYY-MM-DD HH:MM:SS +HHMM (or -HHMM), not '" << moment
            << "'\n";
        return 2;
    }
    std::error_code error;
    std::ifstream stream;
    if (std::filesystem::is_regular_file(file, error))
        stream.open(file, std::ios::binary);
    if (!stream.is_open()) {
        err << "tvdesk-channels: cannot read " << file << '\n';
        return 1;
    }
    const GuideByteSource source = [&](char *buffer, std::size_t size) -> std::ptrdiff_t {
        stream.read(buffer, static_cast<std::streamsize>(size));
        if (stream.bad())
            return -1;
        return static_cast<std::ptrdiff_t>(stream.gcount());
    };
    // The id is the list's tvg-id and, failing that, its name.
    const std::vector<WantedChannel> wanted = {{id, id}};
    const ProgrammeGuideRead read = ReadProgrammeGuide(source, wanted, at.utc);
    if (!read.ok) {
        err << "tvdesk-channels: " << file << ": " << read.error << '\n';
        return 1;
    }
    const ProgrammeGuide &guide = read.guide;
    if (!guide.damage.empty())
        err << "tvdesk-channels: " << file << ": damaged at " << guide.damage << "; what came before is read\n";
    for (const std::string &note : guide.notes)
        err << "tvdesk-channels: " << file << ": " << note << '\n';
    if (guide.channelOfWanted[0] == kNoGuideChannel) {
        err << "tvdesk-channels: " << file << " has no channel " << id << '\n';
    } else {
        const NowAndNext programmes = ProgrammesAt(guide.channels[guide.channelOfWanted[0]], at.utc);
        if (programmes.now)
            WriteProgramme("now", *programmes.now, at.offsetMinutes, out);
        if (programmes.next)
            WriteProgramme("next", *programmes.next, at.offsetMinutes, out);
    }
    out.flush();
    return out ? 0 : 1;
}

}  // namespace tvdesk
