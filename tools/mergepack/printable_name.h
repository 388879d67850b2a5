// Names as mergepack prints them: a carried name may hold any byte, and a
// terminal takes control and escape bytes as commands, so every byte outside
// printable ASCII is shown as \xHH.
#pragma once

#include <cstddef>
#include <string>

// The name in double quotes, with \, " and every byte outside 0x20-0x7E
// escaped C-style.
std::string QuotedName(const std::string &name);

// A fixed name field: the name up to its terminator, or all `size` bytes
// followed by " (not terminated)".
std::string QuotedNameField(const char *field, size_t size);
