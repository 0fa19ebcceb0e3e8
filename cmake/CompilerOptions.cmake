# Language level, optimisation, sanitizers and linking, for all that is compiled here.
# There is no fast-math (it defeats the checks for NaN) and no tuning for the machine that builds.

set(ZELK_SANITIZERS "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
option(ZELK_FUZZ "Build the fuzz targets of the readers (clang's libFuzzer), and instrument all code for them" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g -DDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -DNDEBUG")

# The reverb engine is compiled with options of its own, so the copies of an inline function that its objects and the
# others' hold differ, and the linker keeps one of them. GCC lets a caller keep values in the registers that its own
# copy leaves alone, which the copy kept may use: on Windows the reverb's lines read a clobbered register and crashed.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-ipa-ra)
endif()

# Tests, benchmarks and the plug-in link the same objects, so all are compiled as a shared library needs them.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

if(WIN32)
    # MinGW does not align the stack for AVX, so aligned moves to it would fault.
    add_compile_options(-Wa,-mbig-obj -Wa,-muse-unaligned-vector-move)
    add_link_options(-static)
else()
    add_compile_options(-fPIC -ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections LINKER:--as-needed)

    find_program(ZELK_LLD ld.lld)
    if(ZELK_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

if(ZELK_SANITIZERS)
    add_compile_options(-fsanitize=${ZELK_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${ZELK_SANITIZERS})
endif()

if(ZELK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure them with the preset \"fuzz\"")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# What our own code is compiled with.
add_library(zelk_options INTERFACE)
target_include_directories(zelk_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_options(zelk_options INTERFACE -Wall -Wextra)
