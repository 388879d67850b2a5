// mergepack: packs, lists and unpacks the installer's payload stream, and
// forges damaged ones for the installer's tests.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "container_file.h"
#include "file_bytes.h"
#include "forged_payloads.h"
#include "listing.h"
#include "source_date.h"
#include "unpack.h"

using namespace plugsetup;

namespace {

// main returns these statuses unchanged. kExitUsage also travels from a command back to main, as
// the request to print the usage text.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void PrintUsage(FILE *out)
{
    fputs("usage:\n"
          "  mergepack pack OUT --main NAME FILE...\n"
          "      Packs the files, in the order given, into one zlib stream of a merge\n"
          "      data file. Each is carried under its own file name with its creation,\n"
          "      last-access and last-write times (on Linux the creation time is the\n"
          "      birth time where the file system keeps one, else the last-write time).\n"
          "      When SOURCE_DATE_EPOCH is set (seconds since 1970, UTC), every file\n"
          "      carries that time as all three instead, so a build can be repeated\n"
          "      bit for bit.\n"
          "      NAME is the carried file the installer registers (\"\" for none).\n"
          "      Empty files, names carried twice (letter case aside), names the\n"
          "      installer would refuse, more than 4096 files and files adding up to\n"
          "      4 GB or more are refused.\n"
          "  mergepack list IN\n"
          "      Prints the header, every record (name, size, times in UTC) and\n"
          "      whether the installer would accept the container. Names are printed\n"
          "      with \\xHH for every byte outside printable ASCII. Inflation stops\n"
          "      where the installer's would, so a container is never inflated past\n"
          "      the length its header and file table declare.\n"
          "  mergepack unpack IN DIR\n"
          "      Decompresses IN with the installer's codec and writes every carried\n"
          "      file with its times into DIR (created when missing; its parent must\n"
          "      exist). On Linux the creation time cannot be set. A container the\n"
          "      installer refuses, or one naming a file already in DIR, writes nothing.\n"
          "  mergepack forge KIND OUT\n"
          "      Writes a deliberately damaged payload for refusal tests. KIND is one of:\n",
          out);
    // The kinds come from ForgeKinds(), so a kind added there shows up here without an edit to the
    // text above.
    for (const ForgeKind &kind : ForgeKinds())
        fprintf(out, "        %-9s %s\n", kind.name, kind.description);
}

// Returns the failure status as well as printing, so a command can end with `return Fail(error)`.
int Fail(const std::string &error)
{
    fprintf(stderr, "mergepack: %s\n", error.c_str());
    return kExitFailed;
}

int Pack(const std::vector<std::string> &args)
{
    // args starts after the command's own name: OUT, --main, NAME, then the files, hence at least
    // four. `pack out --main a.exe a.exe b.dll` gives five entries, and the paths are the last
    // two, a.exe and b.dll.
    if (args.size() < 4 || args[1] != "--main")
        return kExitUsage;
    const std::vector<std::string> paths(args.begin() + 3, args.end());
    std::string error;
    std::optional<RecordTime> fixedTime;
    // Read before PackFiles runs, so a malformed date ends the command with nothing packed. getenv
    // yields null for an unset variable, which leaves fixedTime empty.
    if (!ReadSourceDate(getenv("SOURCE_DATE_EPOCH"), fixedTime, error))
        return Fail(error);
    return PackFiles(args[0], args[2], paths, error, fixedTime) ? kExitOk : Fail(error);
}

// Only a failed load counts as a failure: a container that loads but that the installer would
// refuse is still described, and the status is kExitOk.
int List(const std::vector<std::string> &args)
{
    if (args.size() != 1)
        return kExitUsage;
    LoadedContainer loaded;
    std::string error;
    if (!LoadContainerImage(args[0], loaded, error))
        return Fail(error);
    fputs(DescribeContainer(loaded).c_str(), stdout);
    return kExitOk;
}

int Unpack(const std::vector<std::string> &args)
{
    if (args.size() != 2)
        return kExitUsage;
    std::string error;
    return UnpackContainer(args[0], args[1], error) ? kExitOk : Fail(error);
}

int ForgeCommand(const std::vector<std::string> &args)
{
    if (args.size() != 2)
        return kExitUsage;
    std::vector<unsigned char> stream;
    // The payload is built in memory first, so an unknown kind leaves OUT untouched.
    if (!ForgePayload(args[0], stream))
        return Fail("unknown kind of damaged payload: " + args[0]);
    std::string error;
    return WriteFileBytes(args[1], stream, error) ? kExitOk : Fail(error);
}

// One row of the command table. run gets the arguments that follow the command name and returns
// one of the exit statuses above.
struct Command {
    const char *name;
    int (*run)(const std::vector<std::string> &args);
};

// A new command needs a row here and its own lines in PrintUsage, whose command text is not built
// from this table.
constexpr Command kCommands[] = {
    {"pack", Pack},
    {"list", List},
    {"unpack", Unpack},
    {"forge", ForgeCommand},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2) {
        // With argc at 2 this range is empty but valid; the check above keeps argv + 2 from
        // passing argv + argc.
        const std::vector<std::string> args(argv + 2, argv + argc);
        for (const Command &command : kCommands) {
            if (strcmp(argv[1], command.name) != 0)
                continue;
            const int status = command.run(args);
            if (status == kExitUsage)
                PrintUsage(stderr);
            return status;
        }
    }
    // Reached without a command or with a name the table does not hold; names must match exactly,
    // letter case included.
    PrintUsage(stderr);
    return kExitUsage;
}
