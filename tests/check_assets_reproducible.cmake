# Regenerates the pictures into OUTPUT and fails unless they are, file for
# file and byte for byte, the ones kept in REFERENCE.
#   cmake -DASSETGEN=<generator> -DREFERENCE=<kept assets> -DOUTPUT=<scratch dir> -P <this file>

foreach(var ASSETGEN REFERENCE OUTPUT)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${ASSETGEN}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ASSETGEN} failed: ${status}")
endif()

# The kept folder also holds its build file; only pictures are generated.
set(pictures *.jpg *.bmp *.ico *.png)
list(TRANSFORM pictures PREPEND "${REFERENCE}/" OUTPUT_VARIABLE kept_globs)
file(GLOB generated RELATIVE "${OUTPUT}" LIST_DIRECTORIES false "${OUTPUT}/*")
file(GLOB kept RELATIVE "${REFERENCE}" LIST_DIRECTORIES false ${kept_globs})
list(SORT generated)
list(SORT kept)
if(NOT generated STREQUAL kept)
    message(FATAL_ERROR "generated files [${generated}] differ from kept files [${kept}]")
endif()
if(generated STREQUAL "")
    message(FATAL_ERROR "nothing was generated")
endif()

set(differing "")
foreach(name IN LISTS generated)
    file(SHA256 "${OUTPUT}/${name}" made)
    file(SHA256 "${REFERENCE}/${name}" expected)
    if(NOT made STREQUAL expected)
        list(APPEND differing "${name}")
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "regenerated pictures differ from the kept ones: ${differing}")
endif()
