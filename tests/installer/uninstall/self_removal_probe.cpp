// Runs the self-removal launcher on its own file and ends at once, as the
// installer does after a complete uninstall.
#include "self_removal.h"

using namespace plugsetup;

namespace {

// The library's resource id in this program, as its resource script has it.
constexpr int kPurgixResource = 221;

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    RunLog log;
    StartSelfRemoval(instance, kPurgixResource, path, log);
    return 0;
}
