/*
 * Describes a server with neither ProgID nor readiness check.
 */
#include "com_server.h"

const ComServerInfo kComServer = {
    "{FBDFA9A7-13E5-4333-B8F9-0D3532E65841}",
    "QTVN Demo Support Library",
    nullptr,
    nullptr,
};
