# What JUCE links on Windows. Debian packages only zlib for MinGW, so the image codecs are built from its sources.

set(codecs "${PROJECT_BINARY_DIR}/codecs")

if(NOT EXISTS "${codecs}")
    message(STATUS "Building libpng and libjpeg for Windows")
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-windows-codecs" "${codecs}" COMMAND_ERROR_IS_FATAL ANY)
endif()

add_library(zelk_windows_libraries INTERFACE)
target_include_directories(zelk_windows_libraries SYSTEM INTERFACE "${codecs}/include")
target_link_libraries(zelk_windows_libraries INTERFACE
    "${codecs}/lib/libpng16.a" "${codecs}/lib/libjpeg.a" z
    comdlg32 dbghelp dxgi imm32 ole32 oleaut32 opengl32 rpcrt4 shlwapi uuid version wininet winmm ws2_32 wsock32)
