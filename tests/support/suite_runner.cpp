// huemint_tests SUITE [Qt Test's options]: runs one of the suites linked into this program,
// as the suite's own program would run, with the options after its name.

#include "tests/support/suites.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc >= 2) {
        for (const huemint::test::Suite& suite : huemint::test::Suites()) {
            if (std::strcmp(argv[1], suite.name) == 0) {
                argv[1] = argv[0];  // the suite sees this program, then its own options
                return suite.main(argc - 1, argv + 1);
            }
        }
    }
    std::fprintf(stderr, "usage: %s SUITE [options]\nsuites:\n", argv[0]);
    for (const huemint::test::Suite& suite : huemint::test::Suites()) {
        std::fprintf(stderr, "  %s\n", suite.name);
    }
    return 2;
}
