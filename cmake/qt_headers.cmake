# One precompiled header of Qt's widget headers (qt_headers.h) for every target that
# compiles against Qt Widgets: those headers are most of each file's compile time.
#
# Targets share it through REUSE_FROM, which needs each target's flags to match the ones
# it was compiled with: the same options, and the definitions of Qt Widgets, which a
# target may add to (QtTest's, QtDBus's), not change. Where they differ, clang refuses
# the header, and GCC warns (-Winvalid-pch, which CMake adds) and parses the headers
# again; the warning fails our presets' builds.
add_library(huemint_qt_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/qt_headers.cpp)
target_link_libraries(huemint_qt_headers PRIVATE Qt6::Widgets huemint_warnings)
set_target_properties(huemint_qt_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF)  # no code of its own
target_precompile_headers(huemint_qt_headers PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:${CMAKE_CURRENT_LIST_DIR}/qt_headers.h>)

# huemint_use_qt_headers(TARGET...): compiles each target's C++ files with the shared header.
function(huemint_use_qt_headers)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM huemint_qt_headers)
    endforeach()
endfunction()
