# An include guard configured again with fewer headers refuses only those: the stand-in of a
# header it no longer names is gone, the others stay with their text.
# Usage: cmake -DZUK_TARGETS_FILE=<ZukTargets.cmake> -DSCRATCH=<folder> -P GuardStandInsTest.cmake
file(REMOVE_RECURSE ${SCRATCH})
set(guard ${SCRATCH}/build/test-guard)
# A project of one library whose guard refuses the headers it is given (GUARDED). The helpers'
# file declares the window tests' options target, which links Qt's test module.
file(WRITE ${SCRATCH}/source/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(GuardStandIns CXX)
add_library(Qt6::Test INTERFACE IMPORTED)
include(${ZUK_TARGETS_FILE})
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/Library.cpp "")
add_library(guarded STATIC ${CMAKE_CURRENT_BINARY_DIR}/Library.cpp)
zuk_forbid_includes(TARGETS guarded HEADERS ${GUARDED} FOLDER test-guard BECAUSE "is refused")
]=])
function(configure_with headers)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SCRATCH}/source -B ${SCRATCH}/build -G Ninja
                            -DZUK_TARGETS_FILE=${ZUK_TARGETS_FILE} "-DGUARDED=${headers}"
                    RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the scratch project did not configure with ${headers}")
    endif()
endfunction()
configure_with("app/low/Moved.h;app/high/Stays.h")
foreach(header app/low/Moved.h app/high/Stays.h)
    if(NOT EXISTS ${guard}/${header})
        message(FATAL_ERROR "no stand-in of ${header} after the first configure run")
    endif()
endforeach()
configure_with("app/high/Stays.h")
if(EXISTS ${guard}/app/low/Moved.h)
    message(FATAL_ERROR "${guard}/app/low/Moved.h still refuses a header the guard no longer names")
endif()
file(READ ${guard}/app/high/Stays.h text)
if(NOT text STREQUAL "#error \"app/high/Stays.h is refused\"\n")
    message(FATAL_ERROR "the stand-in of app/high/Stays.h reads: ${text}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
