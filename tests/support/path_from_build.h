#pragma once
// The paths of the build's own programs and files that a test starts or reads, from the
// test's environment, where tests/CMakeLists.txt names each (huemint_test_environment).
// Compiled in, their absolute paths made every test that starts a program miss the
// compiler cache in a clone in another folder.

#include <QtGlobal>

#include <cstdlib>

namespace huemint::test {

// The path in the environment variable; the test stops where it is not set.
inline const char* PathFromBuild(const char* variable) {
    const char* path = std::getenv(variable);
    if (path == nullptr || *path == '\0') {
        qFatal("%s is not set: run the test through ctest", variable);
    }
    return path;
}

}  // namespace huemint::test
