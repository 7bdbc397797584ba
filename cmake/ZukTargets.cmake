# zuk_add_test(NAME <name> LABEL <label> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program, its cases discovered into CTest with the area's label.
# Every test case runs with its own registry store and runtime folder under the build tree
# (tests/support/RunIsolated.sh) and with the layers' clock sped up, so the fixed waits of the
# code stay as written.
set(ZUK_TEST_SCRATCH ${CMAKE_BINARY_DIR}/test-scratch)
function(zuk_add_test)
    cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zuk_test_support GTest::gtest GTest::gmock GTest::gtest_main
                          Threads::Threads)
    target_compile_definitions(${T_NAME} PRIVATE ZUK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               ZUK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR
        "/bin/sh;${CMAKE_SOURCE_DIR}/tests/support/RunIsolated.sh;${ZUK_BUILD_CONFIG_HOME};${ZUK_TEST_SCRATCH}")
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${T_LABEL}
                   ENVIRONMENT "ZUK_TEST_DATA=${CMAKE_SOURCE_DIR}/../shared"
                   TIMEOUT 120)
endfunction()
