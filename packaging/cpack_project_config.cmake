# Read by cpack when it runs. Every time in the package (file times, the archives'
# headers) is SOURCE_DATE_EPOCH, so that one commit always gives the same bytes; a
# packager's own value wins, otherwise it is the time of the last commit.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    find_program(git_program git)
    if(git_program)
        execute_process(COMMAND ${git_program} -C ${CPACK_HUEMINT_SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE git_result ERROR_QUIET)
        if(git_result EQUAL 0 AND commit_time)
            set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
        endif()
    endif()
endif()
