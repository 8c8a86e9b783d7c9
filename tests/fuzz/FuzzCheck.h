// The one reaction of every fuzz target to a broken promise: stop at once, so that libFuzzer keeps the input.
#pragma once
#include <cstdlib>

inline void check(bool holds) {
    if (!holds)
        std::abort();
}
