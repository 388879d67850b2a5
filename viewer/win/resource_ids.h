/* Resource ids of tvdesk.exe; read by the resource compiler too. */
#pragma once

/* The lowest id: Explorer shows the program's first icon group. */
#define TVDESK_ICON 1
