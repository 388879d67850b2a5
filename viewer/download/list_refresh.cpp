/*
 * Tells from two times whether a kept copy is due again.
 */
#include "list_refresh.h"

namespace tvdesk {

bool KeptListDue(std::int64_t downloadedAt, std::int64_t now)
{
    return now < downloadedAt || now - downloadedAt >= kListRefreshSeconds;
}

}  // namespace tvdesk
