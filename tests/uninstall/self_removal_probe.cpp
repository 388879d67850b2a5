// Runs the self-removal launcher on its own file and ends at once, as the
// installer does after a complete uninstall.
#include "uninstall/self_removal.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    StartSelfRemoval(instance);
    return 0;
}
