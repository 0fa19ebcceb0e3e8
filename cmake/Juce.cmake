# JUCE, compiled once into `zelk_juce`. Its own CMake functions would compile it again for every target.

find_package(JUCE CONFIG REQUIRED)

set(juce_modules
    core events data_structures graphics gui_basics gui_extra opengl audio_basics audio_formats audio_processors dsp)
list(TRANSFORM juce_modules PREPEND juce_)

add_library(zelk_juce_headers INTERFACE)
target_include_directories(zelk_juce_headers SYSTEM INTERFACE
    "${JUCE_MODULES_DIR}"
    "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK")
target_compile_definitions(zelk_juce_headers INTERFACE
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
    JUCE_STANDALONE_APPLICATION=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

add_library(zelk_juce STATIC)
target_link_libraries(zelk_juce PUBLIC zelk_juce_headers)
target_compile_options(zelk_juce PRIVATE -w -fno-sanitize=undefined)

# The message module with the mends that docs/architecture.md lists: its unity file is compiled from a copy beside the
# mended file, so that its includes of its neighbours find the mended one there, and the framework's files for the
# rest.
include(FrameworkPatches)
file(GLOB events_patches CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/framework-patches/*.patch")
list(SORT events_patches)
set(mended_framework "${PROJECT_BINARY_DIR}/framework")
zelk_patch_framework("${mended_framework}" FILE juce_events/messages/juce_MessageManager.cpp PATCHES ${events_patches})
zelk_patch_framework("${mended_framework}" FILE juce_events/juce_events.cpp)
set(mended_events "${mended_framework}/juce_events/juce_events.cpp")
set_source_files_properties("${mended_events}" PROPERTIES
    INCLUDE_DIRECTORIES "${JUCE_MODULES_DIR}/juce_events"
    OBJECT_DEPENDS "${mended_framework}/juce_events/messages/juce_MessageManager.cpp")

foreach(module IN LISTS juce_modules)
    if(module STREQUAL juce_events)
        target_sources(zelk_juce PRIVATE "${mended_events}")
    else()
        target_sources(zelk_juce PRIVATE "${JUCE_MODULES_DIR}/${module}/${module}.cpp")
    endif()
    target_compile_definitions(zelk_juce_headers INTERFACE JUCE_MODULE_AVAILABLE_${module}=1)
endforeach()

# Debian's JUCE comes without its bundled image and compression libraries.
if(WIN32)
    include(WindowsLibraries)
    target_link_libraries(zelk_juce PRIVATE zelk_windows_libraries)
else()
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    pkg_check_modules(juce_libraries REQUIRED IMPORTED_TARGET freetype2 gl libjpeg libpng zlib)
    target_link_libraries(zelk_juce PRIVATE PkgConfig::juce_libraries Threads::Threads ${CMAKE_DL_LIBS})
endif()
