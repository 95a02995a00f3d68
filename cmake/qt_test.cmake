# huemint_qt_test: Qt Test for the tests and benchmarks, without the two definitions Qt's
# own target adds, QT_TESTCASE_SOURCEDIR and QT_TESTCASE_BUILDDIR. They are absolute
# paths, so every test file of a clone in another folder (as CI makes) would miss the
# compiler cache; no test finds its data by them (QFINDTESTDATA).
include_guard(GLOBAL)
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
add_library(huemint_qt_test INTERFACE)
target_link_libraries(huemint_qt_test INTERFACE $<LINK_ONLY:Qt6::Test> Qt6::Core)
target_include_directories(huemint_qt_test SYSTEM INTERFACE
    $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(huemint_qt_test INTERFACE QT_TESTLIB_LIB)
