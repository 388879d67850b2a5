// Text description of a container image, damaged ones included.
#pragma once

#include <string>
#include <vector>

// The header, every record that lies within the image (name, size, the three
// stamps in UTC) and, last, the installer reader's verdict.
std::string DescribeContainer(const std::vector<unsigned char> &image);
