// Text description of a container image, damaged ones included.
#pragma once

#include <string>

#include "container_file.h"

// The header, every record that lies within the image (name, size, the three
// stamps in UTC) and, last, the installer's verdict. Names are printed
// escaped, so no byte of a name reaches the terminal as a command.
std::string DescribeContainer(const LoadedContainer &loaded);
