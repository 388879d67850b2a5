/* The test's stand-in for tvplayer.dll: the same exports, plus two for the
   test in the same process, which record what tvdesk asked of it and play
   out a state of the test's choosing. */
#pragma once

#include <windows.h>

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FakePlayerRecord {
    int32_t creates;
    int32_t destroys;
    int32_t plays;
    int32_t stops;
    uint32_t play;            /* the serial number of the last play */
    wchar_t address[4097];    /* the last play's */
    char userAgent[1025];     /* empty for none */
    char referrer[1025];
    int32_t hadUserAgent;
    int32_t hadReferrer;
    int32_t volume;           /* the last volume set, -1 before */
    int32_t muted;
    HWND window;              /* the player's window */
} FakePlayerRecord;

/* What tvdesk asked so far. */
typedef const FakePlayerRecord *(WINAPI *FakePlayerRecordFn)(void);
/* The last play goes to `state` (with `failure`, `httpStatus`, `noSound`),
   posted to tvdesk as the real player does. */
typedef void(WINAPI *FakePlayerReportFn)(int32_t state, int32_t failure, int32_t httpStatus, int32_t noSound);

#define FAKE_PLAYER_RECORD "fake_player_record"
#define FAKE_PLAYER_REPORT "fake_player_report"

#ifdef __cplusplus
}
#endif
