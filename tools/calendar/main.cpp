// tvdesk-calendar: see calendar_cli.h.
#include <iostream>
#include <string>
#include <vector>

#include "calendar_cli.h"

int main(int argc, char **argv)
{
    // Skips argv[0], the program name.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tvdesk::CalendarArgs parsed = tvdesk::ParseCalendarArgs(args);
    if (!parsed.ok) {
        std::cerr << "tvdesk-calendar: " << parsed.error << "\n" << tvdesk::kCalendarUsage;
        return 2;
    }
    tvdesk::RunCalendarCommand(parsed.command, std::cout);
    // Flushing first lets a failed write, such as on a full disk, show in the stream state and
    // give exit code 1.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
