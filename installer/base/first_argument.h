// The first-argument switch test: the first two bytes of the first argument
// after the program name, lower-cased, against "-x" and "/x".
#pragma once

namespace plugsetup {

bool FirstArgumentIs(char letter);

}  // namespace plugsetup
