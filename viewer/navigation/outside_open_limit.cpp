#include "outside_open_limit.h"

namespace tvdesk {

void NoteUserClick(OutsideOpenLimit &limit)
{
    limit.clickUnused = true;
}

bool TakeOutsideOpen(OutsideOpenLimit &limit, std::uint64_t now)
{
    const bool clicked = limit.clickUnused;
    limit.clickUnused = false;
    // A clock that seems to run back counts as no time gone.
    if (!clicked || (limit.opened && (now < limit.openedAt || now - limit.openedAt < kOutsideOpenGapMs)))
        return false;
    limit.opened = true;
    limit.openedAt = now;
    return true;
}

}  // namespace tvdesk
