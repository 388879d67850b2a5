// The switches of plugsetup's command line, read from the wide command line.
// Portable text logic. The first argument keeps its two-character rule
// (/u uninstalls, /a finishes twice, only as the first argument); /S, /LOG
// and /? count anywhere, in any letter case, after "/" or "-".
#pragma once

#include <string>
#include <vector>

namespace plugsetup {

enum class LogRequest { None, DefaultPath, GivenPath };

struct CommandSwitches {
    bool uninstall = false;
    bool twice = false;
    bool silent = false;
    bool help = false;
    LogRequest log = LogRequest::None;
    // The path of /LOG=path, its quotes taken away.
    std::wstring logPath;
    // Something a silent run must refuse: a word or an unknown switch, /u or
    // /a past the first argument, /LOG= without a path, a second /LOG.
    bool bad = false;
    // For the log: the first argument refused and why ("unknown switch /X").
    std::wstring refusal;
};

CommandSwitches ParseCommandSwitches(const std::wstring &commandLine);

// The arguments after the program name: blanks separate them, and double
// quotes anywhere in an argument group blanks into it and are dropped.
std::vector<std::wstring> SplitArguments(const std::wstring &commandLine);

}  // namespace plugsetup
