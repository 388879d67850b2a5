// What a fuzz target checks of the code under test: a disagreement ends the
// run as a crash, which libFuzzer keeps as a finding.
#pragma once

#include <cstdlib>

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}
