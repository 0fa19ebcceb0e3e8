# Renders through the built bundle with vusk-host, as a user would, and checks that each failure is one clear line
# that leaves no file behind.
#
#   cmake -DHOST=<vusk-host> [-DEMULATOR=<runner>] -DSOURCE=<source folder> -DWORK=<empty folder> -P HostChecks.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
file(COPY_FILE "${SOURCE}/resources/sounds/wn_short.wav" "${WORK}/in.wav")
set(preset "${SOURCE}/resources/presets/AMBER HALL.vusk")

# host(<expected: ok|fails> <output file or "-"> <argument>...)
function(host expected output)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/config"
                "XDG_DATA_HOME=${WORK}/home/data" ${EMULATOR} "${HOST}" ${ARGN}
        WORKING_DIRECTORY "${WORK}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    string(STRIP "${err}" err)
    if(expected STREQUAL "ok")
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "vusk-host ${ARGN} failed (${result}): ${err}")
        endif()
        return()
    endif()

    if(result EQUAL 0)
        message(FATAL_ERROR "vusk-host ${ARGN} succeeded, but should have failed")
    endif()
    if(NOT err MATCHES "^vusk-host: [^\n]+$")
        message(FATAL_ERROR "vusk-host ${ARGN} should have said one line, but said: ${err}")
    endif()
    if(NOT output STREQUAL "-" AND EXISTS "${WORK}/${output}")
        message(FATAL_ERROR "vusk-host ${ARGN} left ${output} behind")
    endif()
endfunction()

host(ok - --help)

host(ok - render in.wav out.wav --preset "${preset}" --set wet=1 --set glitt=0.4 --set Space=0.9 --tail 0.5)
file(SIZE "${WORK}/out.wav" size)
math(EXPR least_size "8 * (2048 + 22050)") # 2 channels of 32-bit floats, the input and half a second at 44.1 kHz
if(size LESS least_size)
    message(FATAL_ERROR "out.wav holds ${size} bytes, fewer than the ${least_size} of the sound")
endif()

host(fails out2.wav render missing.wav out2.wav)
host(fails out2.wav render in.wav out2.wav --set nothing=1)
host(fails out2.wav render in.wav out2.wav --set color=50)
host(fails out2.wav render in.wav out2.wav --set wet=half)
host(fails out2.wav render in.wav out2.wav --preset missing.vusk)
host(fails out2.wav render in.wav out2.wav --tail -1)
host(fails - render in.wav no/such/folder/out.wav)
host(fails - fly)
host(fails - abuse --seconds 0)
host(fails - abuse --editors -1)
host(fails - abuse in.wav)
