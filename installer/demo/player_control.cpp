#include "com_server.h"
#include "player_core.h"

#include <olectl.h>

namespace {

// A control that registers only with the library it was built against.
HRESULT CheckPlayerCore()
{
    return PlayerCoreVersion() == kPlayerCoreVersion ? S_OK : SELFREG_E_CLASS;
}

}  // namespace

const ComServerInfo kComServer = {
    "{F0B1B17C-E603-4860-9313-9EF5EE27A473}",
    "QTVN Demo Player Control",
    "QTVNDemo.PlayerControl",
    CheckPlayerCore,
};
