/* A play's states and failures: plain C without <windows.h>, so that the
   portable code that decides them builds and is tested in every tree. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* What a play is doing. */
enum TvPlayerState {
    TVPLAYER_IDLE = 0,       /* nothing asked, or stopped */
    TVPLAYER_CONNECTING = 1, /* opening the address, reading the stream's head */
    TVPLAYER_BUFFERING = 2,  /* open, waiting for enough to show */
    TVPLAYER_PLAYING = 3,
    TVPLAYER_FAILED = 4      /* ended by `failure`; the caller decides on a retry */
};

/* Why a play failed, in the words a user needs (the caller has the texts). */
enum TvPlayerFailure {
    TVPLAYER_NO_FAILURE = 0,
    TVPLAYER_NO_SUCH_HOST = 1,
    TVPLAYER_REFUSED = 2,       /* the connection was refused or reset */
    TVPLAYER_NOT_FOUND = 3,     /* HTTP 404 (and 410) */
    TVPLAYER_HTTP_ERROR = 4,    /* any other HTTP error status: `httpStatus` */
    TVPLAYER_TIMED_OUT = 5,     /* no connection or no answer in time */
    TVPLAYER_STALLED = 6,       /* the stream stopped sending for the stall time */
    TVPLAYER_UNSUPPORTED = 7,   /* a format or codec it cannot play */
    TVPLAYER_DAMAGED = 8,       /* data it could not make sense of */
    TVPLAYER_ENDED = 9,         /* the stream came to its end */
    TVPLAYER_OTHER = 10
};

#ifdef __cplusplus
}
#endif
