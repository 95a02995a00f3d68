#pragma once
// How much memory the process holds, for telling a leak from noise.

#include <cstddef>

namespace huemint::test {

// AddressSanitizer keeps freed blocks in quarantine, so under it the resident size
// grows whether anything leaks or not; LeakSanitizer looks for leaks at exit instead.
#ifdef HUEMINT_SANITIZE
inline constexpr bool kResidentSizeTellsLeaks = false;
#else
inline constexpr bool kResidentSizeTellsLeaks = true;
#endif

// The resident size, once the heap has handed its free pages back to the system.
std::size_t ResidentSize();

}  // namespace huemint::test
