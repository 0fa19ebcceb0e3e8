# How a source folder becomes a target. A folder picks up its own sources, so adding a file needs no change here.

set(zelk_empty_source "${PROJECT_BINARY_DIR}/generated/Empty.cpp")
file(CONFIGURE OUTPUT "${zelk_empty_source}" CONTENT "")

# zelk_find_sources(<variable> [EXCLUDE <file>...])
# The sources in the current folder and below it, but for subfolders that have a CMakeLists.txt of their own.
function(zelk_find_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" MATCHING EXCLUDE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
    file(GLOB other_targets RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" */CMakeLists.txt)

    foreach(other IN LISTS other_targets)
        cmake_path(GET other PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()

    list(REMOVE_ITEM sources ${arg_EXCLUDE})
    list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    if(arg_MATCHING)
        list(FILTER sources INCLUDE REGEX "${arg_MATCHING}")
    endif()
    if(NOT sources)
        set(sources "${zelk_empty_source}")
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# zelk_add_header(<name> <header>...)
# A precompiled header that targets share. It holds system headers only, so no change of ours rebuilds it.
function(zelk_add_header name)
    add_library(${name} OBJECT "${zelk_empty_source}")
    target_link_libraries(${name} PUBLIC zelk_options zelk_juce_headers)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(zelk_common_headers
    <juce_audio_processors/juce_audio_processors.h>
    <algorithm> <array> <atomic> <bit> <chrono> <concepts> <functional> <map> <memory> <mutex> <numbers> <optional>
    <random> <set> <span> <string_view> <thread> <unordered_map> <variant> <vector>)
zelk_add_header(zelk_header ${zelk_common_headers})

# zelk_add_target(<name> STATIC|OBJECT|EXECUTABLE SOURCES <file>... LINKS <target>... [HEADER <precompiled header>])
function(zelk_add_target name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" HEADER "SOURCES;LINKS")
    if(NOT arg_HEADER)
        set(arg_HEADER zelk_header)
    endif()

    if(kind STREQUAL "EXECUTABLE")
        add_executable(${name} ${arg_SOURCES})
    else()
        add_library(${name} ${kind} ${arg_SOURCES})
    endif()

    target_link_libraries(${name} PUBLIC zelk_options ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADER})
endfunction()

# zelk_add_library(<layer> LINKS <target>...)
# Makes the static library zelk_<layer> from the current folder.
function(zelk_add_library layer)
    zelk_find_sources(sources)
    zelk_add_target(zelk_${layer} STATIC SOURCES ${sources} ${ARGN})
endfunction()

# zelk_read_layers(<variable>)
# The layers of cmake/layers.txt, lowest first.
function(zelk_read_layers variable)
    file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/layers.txt" lines REGEX "^[^#]")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 "${PROJECT_SOURCE_DIR}/cmake/layers.txt")
    set(${variable} ${lines} PARENT_SCOPE)
endfunction()
