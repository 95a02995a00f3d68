# fmt, header-only everywhere, so that the package and Huemint.exe need no fmt library.
# On Linux from Debian's libfmt-dev; the mingw-w64 sysroot has no fmt, so the Windows build
# takes the same headers from the build machine, through a folder of their own that holds
# only them (putting all of the host's include folder on the path would shadow the
# sysroot's C library).
add_library(huemint_fmt INTERFACE)
if(WIN32)
    find_path(HUEMINT_FMT_HEADERS fmt/format.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(fmt_folder ${PROJECT_BINARY_DIR}/fmt-headers)
    file(MAKE_DIRECTORY ${fmt_folder})
    file(CREATE_LINK ${HUEMINT_FMT_HEADERS}/fmt ${fmt_folder}/fmt SYMBOLIC)
    target_include_directories(huemint_fmt SYSTEM INTERFACE ${fmt_folder})
    target_compile_definitions(huemint_fmt INTERFACE FMT_HEADER_ONLY=1)
else()
    find_package(fmt 9 REQUIRED CONFIG)
    target_link_libraries(huemint_fmt INTERFACE fmt::fmt-header-only)
endif()
