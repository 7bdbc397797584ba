# zuk_add_test(NAME <name> LABEL <label> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program, its cases discovered into CTest with the area's label.
# Every test case runs with its own registry store and runtime folder under the build tree
# (tests/support/RunIsolated.sh) and with the layers' clock sped up, so the fixed waits of the
# code stay as written.
set(ZUK_TEST_SCRATCH ${CMAKE_BINARY_DIR}/test-scratch)

# The test programs share two precompiled headers, each compiled once: GoogleTest with the
# standard headers the tests use, and for the programs that link Qt's widgets the same with the
# window layer's test helpers. The headers' own targets are test programs of the same kind, so
# that their compile lines match those of the programs that reuse them. Qt's own headers stay
# out: a source pays for the pending templates of every header in a loaded precompiled header,
# and Qt's test header reads a macro that names each test's own folder.
set(ZUK_TEST_PCH_HEADERS
    <gtest/gtest.h> <algorithm> <atomic> <chrono> <cstdlib> <cstring> <filesystem> <fstream> <functional>
    <map> <memory> <set> <sstream> <string> <thread> <vector>)
set(ZUK_TEST_QT_PCH_HEADERS ${ZUK_TEST_PCH_HEADERS} [["afxwin/testing/WindowTesting.h"]]
    [["afxwin/testing/ModalResponder.h"]])

# GCC before 13 drops the diagnostic pragmas of headers it reads from a precompiled header, and
# libstdc++ 12 silences its false array-bounds and string-overflow warnings with them; targets
# with a precompiled header silence those two themselves.
set(ZUK_GCC12 "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")
set(ZUK_PCH_OPTIONS "$<${ZUK_GCC12}:-Wno-array-bounds>" "$<${ZUK_GCC12}:-Wno-stringop-overflow>")

function(zuk_test_link_and_define target)
    target_link_libraries(${target} PRIVATE ${ARGN} zuk_test_support GTest::gtest GTest::gmock GTest::gtest_main
                          Threads::Threads)
    target_compile_definitions(${target} PRIVATE ZUK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               ZUK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_compile_options(${target} PRIVATE ${ZUK_PCH_OPTIONS})
endfunction()

# The target whose precompiled header a test program of these libraries reuses, made on first use.
function(zuk_test_pch_target out libs)
    if("Qt6::Widgets" IN_LIST libs OR "afxwin_testing" IN_LIST libs)
        set(pch zuk_test_qt_pch)
        set(headers ${ZUK_TEST_QT_PCH_HEADERS})
        # Without Qt's test module: it defines the test's own folder for every program, and a
        # precompiled header made with one folder's value is refused by the others.
        set(pch_libs afxwin Qt6::Widgets)
    else()
        set(pch zuk_test_pch)
        set(headers ${ZUK_TEST_PCH_HEADERS})
        set(pch_libs "")
    endif()
    if(NOT TARGET ${pch})
        add_executable(${pch} ${PROJECT_SOURCE_DIR}/cmake/TestPch.cpp)
        zuk_test_link_and_define(${pch} ${pch_libs})
        target_precompile_headers(${pch} PRIVATE ${headers})
    endif()
    set(${out} ${pch} PARENT_SCOPE)
endfunction()

function(zuk_add_test)
    cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    zuk_test_link_and_define(${T_NAME} ${T_LIBS})
    zuk_test_pch_target(pch "${T_LIBS}")
    target_precompile_headers(${T_NAME} REUSE_FROM ${pch})
    # Test sources compile in batches too (see ZUK_UNITY_BUILD in CMakeLists.txt): their helpers
    # at file scope are unique within each test program.
    # GCC warns of a fixture in an anonymous namespace only when its source is included, which a
    # batch does with every source.
    if(ZUK_UNITY_BUILD)
        set_target_properties(${T_NAME} PROPERTIES UNITY_BUILD ON)
        target_compile_options(${T_NAME} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR
        "/bin/sh;${CMAKE_SOURCE_DIR}/tests/support/RunIsolated.sh;${ZUK_BUILD_CONFIG_HOME};${ZUK_TEST_SCRATCH}")
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${T_LABEL}
                   ENVIRONMENT "ZUK_TEST_DATA=${CMAKE_SOURCE_DIR}/../shared"
                   TIMEOUT 120)
endfunction()

# zuk_reads_qt(<file> <out>): whether <file>, or a header it includes by a quoted path below
# platform/ or its own folder, includes a Qt header. Answers are kept for the configure run.
function(zuk_reads_qt file out)
    get_property(known GLOBAL PROPERTY ZUK_READS_QT_${file} SET)
    if(known)
        get_property(result GLOBAL PROPERTY ZUK_READS_QT_${file})
        set(${out} ${result} PARENT_SCOPE)
        return()
    endif()
    # Held while the file's includes are read, so that a cycle of includes ends.
    set_property(GLOBAL PROPERTY ZUK_READS_QT_${file} OFF)
    set(result OFF)
    get_filename_component(folder ${file} DIRECTORY)
    file(STRINGS ${file} includes REGEX "^#include [<\"]")
    foreach(line ${includes})
        if(line MATCHES "^#include <Q")
            set(result ON)
            break()
        endif()
        if(NOT line MATCHES "^#include \"([^\"]+)\"")
            continue()
        endif()
        set(header ${PROJECT_SOURCE_DIR}/platform/${CMAKE_MATCH_1})
        if(NOT EXISTS ${header})
            set(header ${folder}/${CMAKE_MATCH_1})
        endif()
        if(EXISTS ${header})
            zuk_reads_qt(${header} nested)
            if(nested)
                set(result ON)
                break()
            endif()
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY ZUK_READS_QT_${file} ${result})
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# zuk_skip_qt_pch(<source>...): the sources that read no Qt header compile without the target's
# precompiled Qt header. GCC instantiates the pending templates of a loaded precompiled header in
# every source, so Qt's widgets cost a source that never uses them several seconds.
function(zuk_skip_qt_pch)
    foreach(source ${ARGN})
        zuk_reads_qt(${source} reads_qt)
        if(NOT reads_qt)
            set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
