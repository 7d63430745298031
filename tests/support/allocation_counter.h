// Counts the test program's calls of `new`, for code that promises to make none.
#pragma once

#include <cstddef>

namespace lumora {

// On this thread. Always 0 under the address sanitizer, which has a `new` of its own.
size_t AllocationCount();

}  // namespace lumora
