#include "tests/session/memory_use.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace huemint::test {

std::size_t ResidentSize() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmRSS:") {
            std::size_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes * 1024;
        }
    }
    return 0;
}

}  // namespace huemint::test
