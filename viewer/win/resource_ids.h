/* Resource ids of tvdesk.exe; read by the resource compiler too. */
#pragma once

#define TVDESK_BACKGROUND_PICTURE 201
#define TVDESK_COVER_PICTURE 202
