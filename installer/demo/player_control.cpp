#include "com_server.h"

const ComServerInfo kComServer = {
    "{F0B1B17C-E603-4860-9313-9EF5EE27A473}",
    "QTVN Demo Player Control",
    "QTVNDemo.PlayerControl",
};
