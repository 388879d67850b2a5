/* The stream player's interface between tvdesk.exe and tvplayer.dll. Plain C
   and plain structs, so that each module keeps its own runtime and a tvdesk
   without the player's files still starts: it loads the DLL only for a
   stream, and a DLL that is missing or of another version is no player. */
#pragma once

#include <windows.h>

#include <stdint.h>

#include "tvplayer_states.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TVPLAYER_API_VERSION 1u

typedef struct TvPlayer TvPlayer;

typedef struct TvPlayerOpen {
    uint32_t size;              /* sizeof(TvPlayerOpen) */
    const wchar_t *address;     /* the stream's address, a network one only */
    const char *userAgent;      /* the list's user agent, or null */
    const char *referrer;       /* the list's referrer, or null */
    uint32_t connectTimeoutMs;  /* 0: the player's default */
    uint32_t stallTimeoutMs;    /* 0: 10 s */
} TvPlayerOpen;

typedef struct TvPlayerStatus {
    uint32_t size;         /* sizeof(TvPlayerStatus), set by the caller */
    uint32_t play;         /* the serial number tvplayer_play returned */
    int32_t state;         /* enum TvPlayerState */
    int32_t failure;       /* enum TvPlayerFailure, when FAILED */
    int32_t httpStatus;    /* the HTTP status of an HTTP failure, else 0 */
    int32_t noSound;       /* nonzero: no sound device; the picture plays alone */
    uint32_t videoWidth;   /* the picture's size as decoded; 0 without picture */
    uint32_t videoHeight;
    uint64_t framesShown;  /* pictures drawn since the play began */
    uint64_t audioFramesPlayed; /* sample frames handed to the sound device */
    int64_t avOffsetMs;    /* the last picture's time minus the audio clock */
} TvPlayerStatus;

/* Creates the player and its child window under `parent` (hidden until a
   stream shows; the caller places it). Each change of state is posted to
   `notify` as `message` with the play's serial number as wParam (and the
   new state as lParam). Null when
   `apiVersion` is not this header's or the window cannot be made. */
typedef TvPlayer *(WINAPI *TvPlayerCreateFn)(uint32_t apiVersion, HWND parent, HWND notify, UINT message);
/* Stops at once and gives back every thread, handle and buffer. */
typedef void(WINAPI *TvPlayerDestroyFn)(TvPlayer *player);
typedef HWND(WINAPI *TvPlayerWindowFn)(TvPlayer *player);
/* Stops what plays at once (no sound of it after the call returns) and
   starts `open`; returns the new play's serial number, 0 when refused. */
typedef uint32_t(WINAPI *TvPlayerPlayFn)(TvPlayer *player, const TvPlayerOpen *open);
typedef void(WINAPI *TvPlayerStopFn)(TvPlayer *player);
/* 0 to 100; `muted` nonzero silences without losing the volume. */
typedef void(WINAPI *TvPlayerSetVolumeFn)(TvPlayer *player, int32_t percent, int32_t muted);
/* Fills `status` (its size set); nonzero on success. */
typedef int32_t(WINAPI *TvPlayerStatusFn)(TvPlayer *player, TvPlayerStatus *status);

/* The DLL's exports, by these names. */
#define TVPLAYER_CREATE "tvplayer_create"
#define TVPLAYER_DESTROY "tvplayer_destroy"
#define TVPLAYER_WINDOW "tvplayer_window"
#define TVPLAYER_PLAY "tvplayer_play"
#define TVPLAYER_STOP "tvplayer_stop"
#define TVPLAYER_SET_VOLUME "tvplayer_set_volume"
#define TVPLAYER_STATUS "tvplayer_status"

#ifdef __cplusplus
}
#endif
