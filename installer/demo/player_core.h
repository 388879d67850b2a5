// The demo player control's own library, carried beside it in the payload:
// the control imports it, so the control loads only where this library is
// found beside it.
#pragma once

#ifdef QTVN_PLAYER_CORE_BUILD
#define QTVN_PLAYER_CORE_API extern "C" __declspec(dllexport)
#else
#define QTVN_PLAYER_CORE_API extern "C" __declspec(dllimport)
#endif

// The interface version the control was built against.
constexpr int kPlayerCoreVersion = 1;

QTVN_PLAYER_CORE_API int PlayerCoreVersion();
