#include "channels_cli.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "channel_list.h"
#include "guide_cli.h"

namespace tvdesk {

namespace {

constexpr char kUsage[] =
    "usage: tvdesk-channels list FILE\n"
    "       tvdesk-channels guide FILE ID 'YYYY-MM-DD HH:MM:SS +HHMM'\n";

// The file's bytes, one past the list's bound at most so that a larger
// file is refused by the reader and never read whole.
bool ReadListFile(const std::string &path, std::string &bytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.resize(kMostListBytes + 1);
    file.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    if (file.bad())
        return false;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return true;
}

void WriteChannels(const ChannelList &list, std::ostream &out)
{
    std::size_t addresses = 0;
    for (const Channel &channel : list.channels) {
        out << channel.name << '\t' << channel.group << '\t';
        for (std::size_t i = 0; i < channel.sources.size(); ++i)
            out << (i ? " " : "") << channel.sources[i].address;
        out << '\n';
        addresses += channel.sources.size();
    }
    out << list.channels.size() << " channels, " << addresses << " addresses\n";
}

void WriteSkipped(const ChannelList &list, std::ostream &err)
{
    for (const SkippedLine &skipped : list.firstSkipped)
        err << "tvdesk-channels: line " << skipped.line << " skipped: " << skipped.reason << '\n';
    if (list.skipped > list.firstSkipped.size())
        err << "tvdesk-channels: " << list.skipped - list.firstSkipped.size() << " more lines skipped\n";
    if (list.skipped > 0)
        err << "tvdesk-channels: " << list.skipped << " lines skipped in all\n";
}

}  // namespace

int RunChannelsCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (args.size() == 4 && args[0] == "guide")
        return RunGuideCommand(args[1], args[2], args[3], out, err);
    if (args.size() != 2 || args[0] != "list") {
        err << kUsage;
        return 2;
    }
    std::string bytes;
    if (!ReadListFile(args[1], bytes)) {
        err << "tvdesk-channels: cannot read " << args[1] << '\n';
        return 1;
    }
    const ChannelListRead read = ReadChannelList(bytes);
    if (!read.ok) {
        err << "tvdesk-channels: " << args[1] << ": " << read.error << '\n';
        return 1;
    }
    WriteSkipped(read.list, err);
    WriteChannels(read.list, out);
    out.flush();
    return out ? 0 : 1;
}

}  // namespace tvdesk
