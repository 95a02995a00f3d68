# Read by cpack when it runs. Every time in the package (file times, the archives'
# headers) is one source date (cmake/source_date.cmake), so that one source tree always
# gives the same bytes, built from a clone or from a tarball.
include(${CPACK_HUEMINT_SOURCE_DIR}/cmake/source_date.cmake)
huemint_source_date(source_date ${CPACK_HUEMINT_SOURCE_DIR}/packaging/debian/changelog)
set(ENV{SOURCE_DATE_EPOCH} ${source_date})
