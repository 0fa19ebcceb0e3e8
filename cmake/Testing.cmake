# One GoogleTest executable for each source folder, and one CTest entry for each executable (Wine is slow to start).

if(WIN32)
    # Debian ships GoogleTest's sources for other compilers than its own.
    set(gtest_root /usr/src/googletest/googletest)
    add_library(gtest STATIC "${gtest_root}/src/gtest-all.cc")
    add_library(GTest::gtest ALIAS gtest)
    target_include_directories(gtest SYSTEM PUBLIC "${gtest_root}/include" PRIVATE "${gtest_root}")
else()
    find_package(GTest CONFIG REQUIRED)
endif()

zelk_add_header(zelk_test_header ${zelk_common_headers} <gtest/gtest.h>)
target_link_libraries(zelk_test_header PUBLIC GTest::gtest)

# zelk_add_display_test(<name> <program or target> [<argument>...])
# A test whose program opens windows, takes the keyboard focus or moves the pointer. On Linux it runs on an X display
# of its own, so that no other test can take the focus or the pointer from it. Under Wine, whose programs all share
# the Wine server's display, such tests take turns.
function(zelk_add_display_test name program)
    if(WIN32)
        add_test(NAME ${name} COMMAND ${program} ${ARGN})
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display)
        return()
    endif()

    if(TARGET ${program})
        set(program "$<TARGET_FILE:${program}>")
    endif()
    add_test(NAME ${name} COMMAND "${PROJECT_SOURCE_DIR}/tests/support/on-own-display" "${program}" ${ARGN})
endfunction()

# zelk_add_tests(<name> [WINDOWS] LINKS <target>...)
# Makes bin/<name>_tests from the current folder. WINDOWS: the tests open windows (see zelk_add_display_test).
function(zelk_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS" "" LINKS)
    zelk_find_sources(sources)
    if(sources STREQUAL zelk_empty_source)
        return()
    endif()

    zelk_add_target(${name}_tests EXECUTABLE
        SOURCES ${sources}
        LINKS zelk_test_main vusk_product ${arg_LINKS}
        HEADER zelk_test_header)
    if(arg_WINDOWS)
        zelk_add_display_test(${name} ${name}_tests --gtest_brief=1)
    else()
        add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
    endif()
endfunction()
