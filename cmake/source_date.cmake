# The one time written into every package and archive the build makes, so that a
# source tree gives the same bytes wherever it comes from (a clone or a `git archive`
# tarball) and whenever it is built: the packager's SOURCE_DATE_EPOCH when it is a
# number of seconds, otherwise the date of the changelog's latest entry, as Debian's
# dpkg-parsechangelog takes it. Used at configure time and by cpack.

# huemint_source_date(OUT CHANGELOG): sets OUT to the time in seconds since 1970.
function(huemint_source_date out changelog)
    if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        set(${out} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
        return()
    endif()
    # The trailer line of the first entry: " -- Name <address>  Sun, 13 Dec 2026 11:00:00 +0000".
    file(STRINGS "${changelog}" trailers REGEX "^ -- .*>  [A-Z][a-z][a-z], ")
    if(NOT trailers)
        message(FATAL_ERROR "No entry with a date in ${changelog}")
    endif()
    list(GET trailers 0 trailer)
    string(REGEX REPLACE "^ -- .*>  " "" date "${trailer}")
    find_program(HUEMINT_DATE date REQUIRED)
    execute_process(COMMAND ${HUEMINT_DATE} -u -d "${date}" +%s
                    OUTPUT_VARIABLE seconds OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT seconds MATCHES "^[0-9]+$")
        message(FATAL_ERROR "No date in the first entry of ${changelog}: \"${trailer}\"")
    endif()
    set(${out} "${seconds}" PARENT_SCOPE)
endfunction()
