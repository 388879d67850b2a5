/* Resource ids of tvdesk.exe; read by the resource compiler too. */
#pragma once

/* The lowest id: Explorer shows the program's first icon group. */
#define TVDESK_ICON 1

/* The pictures for 100 %, and for 150 % and 200 % (what the pictures tool
   draws besides 100 %). */
#define TVDESK_BACKGROUND_PICTURE 201
#define TVDESK_COVER_PICTURE 202
#define TVDESK_BACKGROUND_PICTURE_144 211
#define TVDESK_COVER_PICTURE_144 212
#define TVDESK_BACKGROUND_PICTURE_192 221
#define TVDESK_COVER_PICTURE_192 222
