// The install worker: unpacks the carried container into the temporary
// folder, copies its files into TargetFolder, records the component paths
// and presses OK on the dialog, whatever the outcome.
#pragma once

#include <windows.h>

// Thread entry; the argument is the dialog's window handle. Always 0.
DWORD WINAPI InstallWorker(LPVOID dialog);
