# Mends to the framework's sources, applied at configure time to copies in the build tree; the installed framework
# stays as its package left it.
#
#   zelk_patch_framework(<out-dir> FILE <path in the modules folder> PATCHES <patch>...)
#
# copies the file to the same path under <out-dir> and applies each patch to it, in order. A patch names the file as
# `a/<path>` and `b/<path>`. Configuring stops if a patch no longer applies, as after an update of the framework.

find_program(ZELK_PATCH patch)

function(zelk_patch_framework out_dir)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE" "PATCHES")
    if(NOT ZELK_PATCH)
        message(FATAL_ERROR "The framework's sources are mended with `patch`, which is not installed.")
    endif()

    set(original "${JUCE_MODULES_DIR}/${arg_FILE}")
    set(copy "${out_dir}/${arg_FILE}")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${original}" ${arg_PATCHES})

    # Patched in a folder of its own and moved into place at the end, so that a failure leaves no half-mended copy.
    set(work "${out_dir}.work")
    file(REMOVE_RECURSE "${work}")
    get_filename_component(work_folder "${work}/${arg_FILE}" DIRECTORY)
    file(COPY "${original}" DESTINATION "${work_folder}")

    foreach(patch_file IN LISTS arg_PATCHES)
        get_filename_component(patch_name "${patch_file}" NAME)
        foreach(mode --dry-run --silent)
            execute_process(COMMAND "${ZELK_PATCH}" ${mode} --forward --batch -p1 -d "${work}" -i "${patch_file}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
            if(failed)
                message(FATAL_ERROR "The framework's ${arg_FILE} in ${JUCE_MODULES_DIR} is not the one that "
                    "${patch_name} mends (framework ${JUCE_VERSION}); the patch no longer applies:\n${output}")
            endif()
        endforeach()
    endforeach()

    file(REMOVE "${copy}")
    get_filename_component(copy_folder "${copy}" DIRECTORY)
    file(MAKE_DIRECTORY "${copy_folder}")
    file(RENAME "${work}/${arg_FILE}" "${copy}")
    file(REMOVE_RECURSE "${work}")
endfunction()
