# zuk_add_test(NAME <name> LABEL <label> SOURCES <files...> LIBS <targets...> [RESOURCE_LOCK <name>])
# One GoogleTest program, its cases discovered into CTest with the area's label. RESOURCE_LOCK
# keeps its cases from running beside other cases that hold the same lock (programs that claim
# one of the user's named objects).
# Every test case runs with its own registry store and runtime folder under the build tree
# (tests/support/RunIsolated.cpp) and with the layers' clock sped up, so the fixed waits of the
# code stay as written.
set(ZUK_TEST_SCRATCH ${CMAKE_BINARY_DIR}/test-scratch)
# The tests' own stand-ins of libraries that the programs look for by name (a language library):
# the runner puts this folder on every case's loader path, and the programs started from the
# build, which search only their own folders, do not see them.
set(ZUK_TEST_LIBRARY_DIR ${ZUK_TEST_SCRATCH}/lib)

# The test programs share two precompiled headers, each compiled once: GoogleTest with the
# standard headers the tests use, and for the programs that link Qt's widgets the same with the
# window layer's test helpers and the Qt headers most window tests read. The headers' own targets
# are test programs of the same kind, so that their compile lines match those of the programs
# that reuse them. Qt's whole widget module stays out: a source pays for the pending templates of
# every header in a loaded precompiled header.
set(ZUK_TEST_PCH_HEADERS
    <gtest/gtest.h> <algorithm> <atomic> <chrono> <cstdlib> <cstring> <filesystem> <fstream> <functional>
    <map> <memory> <set> <sstream> <string> <thread> <vector>)
set(ZUK_TEST_QT_PCH_HEADERS ${ZUK_TEST_PCH_HEADERS} [["afxwin/testing/WindowTesting.h"]]
    [["afxwin/testing/ModalResponder.h"]] <QApplication> <QImage> <QTest> <QWidget>)
# The headers that most of the program's windows read (the view, the document, the frame, the
# application object, the data exchange), compiled once for each floor of the windowed part above
# the dialogs (each taking those of its own floor and below, cmake/TbqappFloors.cmake) and once
# more for the test programs that link tbqapp: a batch of sixteen of its sources spent a quarter
# of its time and more reading them again.
set(ZUK_APP_PCH_HEADERS
    [["app/core/Guard.h"]] [["app/ui/Resource.h"]] [["app/ui/programview/CVARDOManagerView.h"]]
    [["app/document/CVARDOManagerDoc.h"]] [["app/ui/shell/CVARDOManagerApp.h"]] [["app/ui/frame/CMainFrame.h"]]
    [["afxwin/dialogs/CDataExchange.h"]] [["app/ui/framework/CVARDOMessageDlg.h"]] [["com/CComVariant.h"]]
    <algorithm> <memory> <string> <vector>)
# Qt's test module defines for every program the folders it was built from, which only its
# QFINDTESTDATA reads (no test does); a precompiled header made with one folder's value is refused
# by the others, so the window tests leave both undefined. The window tests and their header's
# target link Qt's test module through this target, so both compile alike.
add_library(zuk_test_qt_options INTERFACE)
target_link_libraries(zuk_test_qt_options INTERFACE Qt6::Test)
target_compile_options(zuk_test_qt_options INTERFACE -UQT_TESTCASE_SOURCEDIR -UQT_TESTCASE_BUILDDIR)

# GCC before 13 drops the diagnostic pragmas of headers it reads from a precompiled header, and
# libstdc++ 12 silences its false array-bounds and string-overflow warnings with them; targets
# with a precompiled header silence those two themselves.
set(ZUK_GCC12 "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")
set(ZUK_PCH_OPTIONS "$<${ZUK_GCC12}:-Wno-array-bounds>" "$<${ZUK_GCC12}:-Wno-stringop-overflow>")

# The test programs' own code compiles with the optimisations that keep it debuggable (-Og),
# which saves a third of their compile time against -O2; the libraries they test keep the
# build's optimisation. Their own code carries no debug information (a failing assertion names
# its file and line itself, and the libraries keep their line tables), which takes a sixth off
# their compile time and more off their links; -DZUK_FULL_DEBUG_INFO=ON gives it back.
set(ZUK_TEST_DEBUG_OPTIONS "$<$<CONFIG:RelWithDebInfo>:-Og>")
if(NOT ZUK_FULL_DEBUG_INFO)
    list(APPEND ZUK_TEST_DEBUG_OPTIONS "$<$<CONFIG:RelWithDebInfo>:-g0>")
endif()

# The static layers that zukcommon carries whole. A layer's own test links its layer alone: the
# test support library links zukcommon, and with it the same layers would exist twice in one
# program (see zuk_check_layer_links); such a test reads only the helpers written whole in headers.
set(ZUK_STATIC_LAYERS platform_win platform_afx platform_com)

function(zuk_test_link_and_define target)
    set(support zuk_test_support)
    foreach(layer ${ZUK_STATIC_LAYERS})
        if(layer IN_LIST ARGN)
            set(support zuk_test_support_headers)
        endif()
    endforeach()
    target_link_libraries(${target} PRIVATE ${ARGN} ${support} GTest::gtest GTest::gmock GTest::gtest_main
                          Threads::Threads)
    target_compile_definitions(${target} PRIVATE ZUK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               ZUK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_compile_options(${target} PRIVATE ${ZUK_PCH_OPTIONS} ${ZUK_TEST_DEBUG_OPTIONS})
endfunction()

# The target whose precompiled header a test program of these libraries reuses, made on first use.
function(zuk_test_pch_target out libs)
    set(app_libs tbqapp app_ui_test_program app_document_test_support app_ui_control_host)
    set(links_app FALSE)
    foreach(app_lib ${app_libs})
        if(app_lib IN_LIST libs)
            set(links_app TRUE)
        endif()
    endforeach()
    if(links_app)
        set(pch zuk_test_app_pch)
        set(headers ${ZUK_TEST_QT_PCH_HEADERS} ${ZUK_APP_PCH_HEADERS})
        set(pch_libs tbqapp Qt6::Widgets zuk_test_qt_options)
    elseif("Qt6::Widgets" IN_LIST libs OR "afxwin_testing" IN_LIST libs)
        set(pch zuk_test_qt_pch)
        set(headers ${ZUK_TEST_QT_PCH_HEADERS})
        set(pch_libs afxwin Qt6::Widgets zuk_test_qt_options)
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

# OWN_PCH: a program whose libraries bring compile options of their own (Qt's GUI modules
# without the window layer ask for position-independent code, which clang does not let a
# shared header of other options serve) compiles the test header for itself.
function(zuk_add_test)
    cmake_parse_arguments(T "OWN_PCH" "NAME;LABEL;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    zuk_test_link_and_define(${T_NAME} ${T_LIBS})
    zuk_test_pch_target(pch "${T_LIBS}")
    if(T_OWN_PCH)
        target_precompile_headers(${T_NAME} PRIVATE ${ZUK_TEST_PCH_HEADERS})
        set(pch "")
    else()
        target_precompile_headers(${T_NAME} REUSE_FROM ${pch})
    endif()
    if(pch STREQUAL "zuk_test_qt_pch")
        target_link_libraries(${T_NAME} PRIVATE zuk_test_qt_options)
    elseif(pch STREQUAL "zuk_test_app_pch")
        # The shared header reads Qt's widget headers, which a program of the windowed library
        # reaches only through the window layer.
        target_link_libraries(${T_NAME} PRIVATE zuk_test_qt_options Qt6::Widgets)
    endif()
    # Test sources compile in batches too (see ZUK_UNITY_BUILD in CMakeLists.txt): their helpers
    # at file scope are unique within each test program.
    # GCC warns of a fixture in an anonymous namespace only when its source is included, which a
    # batch does with every source.
    if(ZUK_UNITY_BUILD)
        set_target_properties(${T_NAME} PROPERTIES UNITY_BUILD ON)
        target_compile_options(${T_NAME} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    set(T_RESOURCE_LOCK_PROPERTY "")
    if(T_RESOURCE_LOCK)
        set(T_RESOURCE_LOCK_PROPERTY RESOURCE_LOCK ${T_RESOURCE_LOCK})
    endif()
    set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR
        "${ZUK_TEST_SCRATCH}/bin/zuk_run_isolated;${ZUK_BUILD_CONFIG_HOME};${ZUK_TEST_SCRATCH}")
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${T_LABEL}
                   ENVIRONMENT "ZUK_TEST_DATA=${CMAKE_SOURCE_DIR}/../shared"
                   TIMEOUT 120
                   ${T_RESOURCE_LOCK_PROPERTY})
endfunction()

# zuk_add_window_test(NAME <name> LABEL <label> SOURCES <files...> LIBS <targets...> [RESOURCE_LOCK <name>]
# [OWN_PCH] [ARTEFACTS <folder>] [RESOURCES <script> <rc_add_resources arguments...>]): a test program
# of windows, as zuk_add_test makes one, with the window tests' main (afxwin_test_main: offscreen,
# pinned fonts, modal windows refused unless a test expects them), compiled once, the window
# layer's test support and Qt's widgets and test module. ARTEFACTS names the folder below
# artefacts/ of the build that takes its screenshots (ZUK_ARTEFACT_DIR); RESOURCES, the program's
# own resource script, compiled in as rc_add_resources compiles it.
function(zuk_add_window_test)
    cmake_parse_arguments(W "OWN_PCH" "NAME;LABEL;RESOURCE_LOCK;ARTEFACTS" "SOURCES;LIBS;RESOURCES" ${ARGN})
    set(options "")
    if(W_OWN_PCH)
        list(APPEND options OWN_PCH)
    endif()
    if(W_RESOURCE_LOCK)
        list(APPEND options RESOURCE_LOCK ${W_RESOURCE_LOCK})
    endif()
    zuk_add_test(NAME ${W_NAME} LABEL ${W_LABEL} ${options}
                 SOURCES ${PROJECT_SOURCE_DIR}/platform/afxwin/testing/TestArtefactDir.cpp ${W_SOURCES}
                 LIBS ${W_LIBS} afxwin_test_main afxwin_testing Qt6::Widgets Qt6::Test)
    if(W_ARTEFACTS)
        target_compile_definitions(${W_NAME} PRIVATE ZUK_ARTEFACT_DIR="${CMAKE_BINARY_DIR}/artefacts/${W_ARTEFACTS}")
    endif()
    if(W_RESOURCES)
        rc_add_resources(${W_NAME} ${W_RESOURCES})
    endif()
endfunction()

# zuk_add_test_library(NAME <name> SOURCES <files...> LIBS <targets...>)
# Helpers that several test programs list, compiled once with the test programs' options: an
# object library, linked whole into each program that names it, as if its sources were the
# program's own (a helper's start-up code, such as a test environment it registers, stays). Its
# folder is on the programs' include path.
function(zuk_add_test_library)
    cmake_parse_arguments(L "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_library(${L_NAME} OBJECT ${L_SOURCES})
    target_include_directories(${L_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${L_NAME} PUBLIC ${L_LIBS} zuk_test_support GTest::gtest GTest::gmock)
    target_compile_options(${L_NAME} PRIVATE ${ZUK_PCH_OPTIONS} ${ZUK_TEST_DEBUG_OPTIONS})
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

# zuk_check_layer_links(): stops the configure run when a program or library other than zukcommon
# reaches both zukcommon and a static layer, directly or through the libraries it links or loads.
# The layers' process-wide state (last error, clock, resource module, class registrations) would
# then exist twice; which copy a call meets depends on the linker (the LLVM linker takes archive
# members regardless of their place on the line), and two copies free the same memory twice.
function(zuk_check_layer_links)
    zuk_all_targets(targets ${PROJECT_SOURCE_DIR})
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(target STREQUAL "zukcommon" OR NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        set(reached "")
        zuk_reached_libraries(${target} reached)
        if("zukcommon" IN_LIST reached)
            foreach(layer ${ZUK_STATIC_LAYERS})
                if(layer IN_LIST reached)
                    message(FATAL_ERROR "${target} links the static layer ${layer} beside zukcommon, which carries it: "
                                        "link zukcommon alone")
                endif()
            endforeach()
        endif()
    endforeach()
endfunction()

# The targets of <folder> and its subfolders.
function(zuk_all_targets out folder)
    get_property(result DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${subfolders})
        zuk_all_targets(nested ${subfolder})
        list(APPEND result ${nested})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Adds to the list <reached> the targets that <target> links or loads, without looking into
# zukcommon: what it carries is linked once, into it.
function(zuk_reached_libraries target reached)
    get_target_property(type ${target} TYPE)
    set(items "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        if(property STREQUAL "LINK_LIBRARIES" AND type MATCHES "^(INTERFACE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
            continue() # what a static library links reaches its users through its interface
        endif()
        get_target_property(linked ${target} ${property})
        if(linked)
            list(APPEND items ${linked})
        endif()
    endforeach()
    set(result ${${reached}})
    foreach(item ${items})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(NOT TARGET ${item} OR item IN_LIST result)
            continue()
        endif()
        get_target_property(imported ${item} IMPORTED)
        if(imported)
            continue() # the system's packages, which know nothing of the layers
        endif()
        get_target_property(aliased ${item} ALIASED_TARGET)
        if(aliased)
            set(item ${aliased})
        endif()
        list(APPEND result ${item})
        if(NOT item STREQUAL "zukcommon")
            zuk_reached_libraries(${item} result)
        endif()
    endforeach()
    set(${reached} ${result} PARENT_SCOPE)
endfunction()

# zuk_glob_headers(<out> <base> <folder>...): the headers of the folders below <base>, with their
# sub-folders, named by the path a source includes them with (relative to <base>).
function(zuk_glob_headers out base)
    set(result "")
    foreach(folder ${ARGN})
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${base} ${base}/${folder}/*.h)
        list(APPEND result ${headers})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# zuk_forbid_includes(TARGETS <target>... HEADERS <header>... BECAUSE <reason> [FOLDER <name>]): a
# source of the targets that includes one of the headers, by the path given, stops the build with
# the message "<header> <reason>". Each header gets a stand-in of the same path, in the folder
# <name> (layer-guard) of the build folder, that is found before the real one, so an include
# through another header stops the build too. A stand-in left in the folder by an earlier
# configure run for a header the rule no longer names is removed: a header moved to another
# floor, or a floor given other folders, would otherwise still be refused.
function(zuk_forbid_includes)
    cmake_parse_arguments(F "" "BECAUSE;FOLDER" "TARGETS;HEADERS" ${ARGN})
    if(NOT F_FOLDER)
        set(F_FOLDER layer-guard)
    endif()
    set(guard ${CMAKE_CURRENT_BINARY_DIR}/${F_FOLDER})
    set_property(GLOBAL APPEND PROPERTY ZUK_GUARD_HEADERS_${guard} ${F_HEADERS})
    get_property(named GLOBAL PROPERTY ZUK_GUARD_HEADERS_${guard})
    file(GLOB_RECURSE standing RELATIVE ${guard} ${guard}/*)
    foreach(header ${standing})
        if(NOT header IN_LIST named)
            file(REMOVE ${guard}/${header})
        endif()
    endforeach()
    foreach(header ${F_HEADERS})
        file(CONFIGURE OUTPUT ${guard}/${header} CONTENT "#error \"${header} ${F_BECAUSE}\"\n")
    endforeach()
    foreach(target ${F_TARGETS})
        target_include_directories(${target} BEFORE PRIVATE ${guard})
    endforeach()
endfunction()

# zuk_add_direction_probe(NAME <probe> LABEL <label> TARGET <target> INCLUDE <header> EXPECT <text>):
# a test that a source including <header>, compiled with <target>'s include set, stops the build
# with <text>. The probe builds through the build tree's own ninja, one at a time.
function(zuk_add_direction_probe)
    cmake_parse_arguments(P "" "NAME;LABEL;TARGET;INCLUDE;EXPECT" "" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}.cpp CONTENT "#include \"${P_INCLUDE}\"\n")
    add_library(${P_NAME} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}.cpp)
    target_link_libraries(${P_NAME} PRIVATE ${P_TARGET})
    target_include_directories(${P_NAME} BEFORE PRIVATE $<TARGET_PROPERTY:${P_TARGET},INCLUDE_DIRECTORIES>)
    add_test(NAME ${P_NAME} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${P_NAME})
    set_tests_properties(${P_NAME} PROPERTIES LABELS ${P_LABEL} RESOURCE_LOCK build_tree
                         PASS_REGULAR_EXPRESSION "${P_EXPECT}")
endfunction()

# zuk_add_direction_probes(LABEL <label> PROBES <probe>...): a direction probe for each
# "<name>|<target>|<header>|<message>", which expects the text "<header> <message>".
function(zuk_add_direction_probes)
    cmake_parse_arguments(P "" "LABEL" "PROBES" ${ARGN})
    foreach(probe IN LISTS P_PROBES)
        string(REPLACE "|" ";" probe "${probe}")
        list(GET probe 0 name)
        list(GET probe 1 target)
        list(GET probe 2 header)
        list(GET probe 3 message)
        zuk_add_direction_probe(NAME ${name} LABEL ${P_LABEL} TARGET ${target} INCLUDE ${header}
                                EXPECT "${header} ${message}")
    endforeach()
endfunction()
