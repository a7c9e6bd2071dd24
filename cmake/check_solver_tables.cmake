# Takes the solver's tables' file FILE as CHECKED when its SHA-256 is SHA256,
# and fails the build otherwise, leaving no file that a later build would
# take for done.
file(SHA256 "${FILE}" sum)
if(NOT sum STREQUAL SHA256)
    file(REMOVE "${FILE}")
    message(FATAL_ERROR "The solver's tables came out other than this solver reads them "
        "(SHA-256 ${sum}, not ${SHA256}). A change to the tables or their file changes "
        "TESSARINE_SOLVER_TABLES_SHA256 in tools/CMakeLists.txt too.")
endif()
file(RENAME "${FILE}" "${CHECKED}")
