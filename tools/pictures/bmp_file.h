// Writing an image as an uncompressed 24-bit BMP file (bottom-up rows, each
// padded to a multiple of four bytes).
#pragma once

#include <string>

#include "image.h"

namespace pictures {

// False, with a reason in *error, when the file cannot be written whole; a
// partly written file is removed.
bool WriteBmp(const Image &image, const std::string &path, std::string *error);

}  // namespace pictures
