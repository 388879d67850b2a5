// A processor fault (an access violation, say) is a structured exception,
// which MinGW's catch (...) never sees: unhandled, it ends the process before
// the worker can roll back. The guard turns a fault on its own thread, while
// its body runs, into an ordinary return.
#pragma once

// Runs body(context) and answers true; false when a processor fault on this
// thread ended the body early. The frames the fault abandoned are not
// unwound (their objects are not destroyed), so what must be released
// afterwards belongs to the caller.
bool RunGuardedAgainstFaults(void (*body)(void *context), void *context);
