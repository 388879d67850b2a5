// Self-registration of a demo in-process COM server: the class key with its
// name, InprocServer32 with the module's path and the apartment model, and
// optionally a ProgID. Written below HKEY_CLASSES_ROOT, so a caller that
// maps that root elsewhere decides where it lands.
#pragma once

#include <windows.h>

struct ComServerInfo {
    const char *clsid;   // "{...}"
    const char *name;    // the class's description
    const char *progId;  // nullptr for none
    // Asked before registering; nullptr when the module needs nothing.
    HRESULT (*checkReady)();
};

// The one server a component module carries.
extern const ComServerInfo kComServer;

HRESULT RegisterComServer(const ComServerInfo &server, const char *modulePath);

// Deletes exactly the keys RegisterComServer creates, deepest first; a key
// that is already gone counts as removed, and a key that holds anything
// else is left alone.
HRESULT UnregisterComServer(const ComServerInfo &server);
