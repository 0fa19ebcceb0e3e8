# Embeds files through the assembler's .incbin, which takes no time however large they are.

# zelk_add_resources(<target> FILES <file relative to the root>...)
# Makes an object library that defines zelk::get_resources(). A resource is named after its file, with "_" in place of
# dots and spaces; a second file of the same name gets "2" appended.
function(zelk_add_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" FILES)
    list(TRANSFORM arg_FILES PREPEND "${PROJECT_SOURCE_DIR}/")

    foreach(file IN LISTS arg_FILES)
        cmake_path(GET file FILENAME name)
        string(REGEX REPLACE "[^A-Za-z0-9]" "_" name "${name}")
        if(name IN_LIST names)
            string(APPEND name 2)
        endif()
        list(APPEND names ${name})

        string(APPEND embedded_files "ZELK_EMBED(${name}, \"${file}\")\n")
        string(APPEND table_rows "        ZELK_RESOURCE(${name}),\n")
    endforeach()

    if(WIN32)
        set(section .rdata)
        set(visibility "")
    else()
        set(section .rodata)
        set(visibility [[__attribute__((visibility("hidden")))]])
    endif()

    set(source "${PROJECT_BINARY_DIR}/generated/${target}.cpp")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Resources.cpp.in" "${source}" @ONLY)
    set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${arg_FILES}")

    # A compiler cache does not see the files that the assembler reads.
    set(CMAKE_CXX_COMPILER_LAUNCHER "")
    zelk_add_target(${target} OBJECT SOURCES "${source}" LINKS zelk_juce_headers)
endfunction()
