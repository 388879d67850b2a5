// The main window's keys, in one table (window_key_table.cpp).
#pragma once

#include "key_table.h"

namespace tvdesk {

extern const WindowKeyTable kWindowKeys;

}  // namespace tvdesk
