#include "com_server.h"

// Without a ProgID, registration writes the three class entries only.
const ComServerInfo kComServer = {
    "{9F633AB9-7275-429D-940D-0BD8515FCAB2}",
    "QTVN Demo Update Helper",
    nullptr,
    nullptr,
};
