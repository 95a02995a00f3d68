# Run by cpack once the .deb is made. CPack's DEB generator gives the three members of
# the package's ar archive the modes their files had on disk, which carries the
# packager's umask into the package. This writes the archive again with mode 100644 for
# every member, as dpkg-deb does; names, times, owners and contents stay as they were.
find_program(ar_program ar REQUIRED)

# Left-justified in a field of `width` characters, as ar headers are.
function(ar_field text width out)
    string(LENGTH "${text}" length)
    math(EXPR fill "${width} - ${length}")
    string(REPEAT " " ${fill} blanks)
    set(${out} "${text}${blanks}" PARENT_SCOPE)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(work ${package}.members)
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work})
    execute_process(COMMAND ${ar_program} t ${package} OUTPUT_VARIABLE members
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${ar_program} x ${package} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
    set(time $ENV{SOURCE_DATE_EPOCH})  # set by cpack_project_config.cmake

    file(WRITE ${work}/header-0 "!<arch>\n")
    file(WRITE ${work}/padding "\n")
    set(parts ${work}/header-0)
    string(REPLACE "\n" ";" members "${members}")
    foreach(member IN LISTS members)
        file(SIZE ${work}/${member} size)
        ar_field("${member}" 16 name)
        ar_field("${time}" 12 mtime)
        ar_field("0" 6 root_id)
        ar_field("100644" 8 mode)
        ar_field("${size}" 10 size_field)
        file(WRITE ${work}/header-${member} "${name}${mtime}${root_id}${root_id}${mode}${size_field}`\n")
        list(APPEND parts ${work}/header-${member} ${work}/${member})
        math(EXPR odd "${size} % 2")
        if(odd)
            list(APPEND parts ${work}/padding)  # members start at even offsets
        endif()
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts} OUTPUT_FILE ${package}.new COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${package}.new ${package})
    file(REMOVE_RECURSE ${work})
endforeach()
