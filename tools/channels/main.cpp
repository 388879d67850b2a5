// tvdesk-channels: see channels_cli.h.
#include <iostream>
#include <string>
#include <vector>

#include "channels_cli.h"

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tvdesk::RunChannelsCommand(args, std::cout, std::cerr);
}
