#pragma once

#include <cstdlib>

// A property the fuzzed code must keep; a broken one stops the run like a crash does.
#define MORVANE_FUZZ_CHECK(condition) \
  do {                                \
    if (!(condition)) std::abort();   \
  } while (false)
