# Renders through the built bundle with vusk-host, as a user would, and checks that each failure is one clear line
# that leaves no file behind, and that what is right works.
#
#   cmake -DHOST=<vusk-host> [-DEMULATOR=<runner>] -DSOURCE=<source folder> -DWORK=<empty folder> -P HostChecks.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
file(COPY_FILE "${SOURCE}/resources/sounds/wn_short.wav" "${WORK}/in.wav")
set(preset "${SOURCE}/resources/presets/AMBER HALL.vusk")

# host(<expected: ok|fails> <output file or "-"> <argument>...): sets `said` to what the host wrote on its error stream.
function(host expected output)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/config"
                "XDG_DATA_HOME=${WORK}/home/data" ${EMULATOR} "${HOST}" ${ARGN}
        WORKING_DIRECTORY "${WORK}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    string(STRIP "${err}" err)
    set(said "${err}" PARENT_SCOPE)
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

# says(<pattern>): what the last run of the host said holds the pattern.
function(says pattern)
    if(NOT said MATCHES "${pattern}")
        message(FATAL_ERROR "vusk-host should have said \"${pattern}\", but said: ${said}")
    endif()
endfunction()

# Sound files that are no sound, cut short, or of a kind that cannot be read. The input's header takes 44 bytes.
execute_process(COMMAND head -c 44 in.wav WORKING_DIRECTORY "${WORK}" OUTPUT_FILE "${WORK}/header.wav")
execute_process(COMMAND head -c 3000 in.wav WORKING_DIRECTORY "${WORK}" OUTPUT_FILE "${WORK}/cut.wav")
file(WRITE "${WORK}/sound.flac" "fLaC")
host(fails out2.wav render header.wav out2.wav)
says("header.wav holds no sound")
host(ok - render cut.wav cut-out.wav)
says("^vusk-host: [^\n]*cut.wav is cut short: it holds 1478 of its 2048 frames[^\n]*$")
host(fails out2.wav render sound.flac out2.wav)
says("WAV and AIFF")

# Files that are no preset: garbage, a preset cut short, a sound.
file(WRITE "${WORK}/garbage.vusk" "not a preset\n")
execute_process(COMMAND head -c 300 "${preset}" OUTPUT_FILE "${WORK}/cut.vusk")
foreach(file IN ITEMS garbage.vusk cut.vusk in.wav)
    host(fails out2.wav render in.wav out2.wav --preset ${file})
    says("${file} is no Vusk preset")
endforeach()

# Numbers that are not whole numbers; names in any case; the bypass as a host sets it.
foreach(setting IN ITEMS wet=--1 wet=0.5.5 wet=1e "wet=1 2" wet=inf bypass=0.5 bypass=2)
    host(fails out2.wav render in.wav out2.wav --set ${setting})
endforeach()
host(fails out2.wav render in.wav out2.wav --tail 1-2)
host(ok - render in.wav out.wav --set GLITT=0.5 --set SPACE=0.5 --set Clouds=1 --set WET=1 --set bypass=1 --set byPass=0)
host(fails out2.wav render in.wav out2.wav --set nothing=1)
says("glitt \\(Glitter\\).*size \\(Space\\).*Bypass")
# An empty name is no parameter, though the bypass has no id.
foreach(setting IN ITEMS =1 =0.5 " =0")
    host(fails out2.wav render in.wav out2.wav --set ${setting})
    says("has no parameter \"\"")
endforeach()

# A folder at the output stays; a long name that the file system takes is taken.
file(MAKE_DIRECTORY "${WORK}/folder.wav")
host(fails - render in.wav folder.wav)
if(NOT IS_DIRECTORY "${WORK}/folder.wav")
    message(FATAL_ERROR "the folder at the output is gone")
endif()
string(REPEAT "n" 251 long_name)
host(ok - render in.wav ${long_name}.wav)

# A render interrupted, as by Ctrl+C, a request to end or the terminal closing, writes no output and leaves no
# temporary file: in the middle, and at its very start, where the signal already waits, held back by the program that
# started it, before the framework has set itself up. A signal cannot be sent into Wine this way, and Windows ends a
# program without one.
if(NOT EMULATOR)
    file(WRITE "${WORK}/hold-and-send.pl" [[
use POSIX;
my ($signal, @command) = @ARGV;
sigprocmask(SIG_BLOCK, POSIX::SigSet->new(eval "SIG$signal")) or die;
kill $signal, $$;
exec @command or die;
]])
    foreach(signal IN ITEMS INT TERM HUP)
        foreach(moment IN ITEMS middle start)
            if(moment STREQUAL "middle")
                set(command sh -c "\"$0\" render in.wav long.wav --tail 3000 & sleep 2\; kill -${signal} $!\; wait $!" "${HOST}")
            else()
                set(command perl hold-and-send.pl ${signal} "${HOST}" render in.wav long.wav --tail 3000)
            endif()
            execute_process(
                COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/config"
                        "XDG_DATA_HOME=${WORK}/home/data" ${command}
                WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE result
                ERROR_VARIABLE said)
            file(GLOB left "${WORK}/.vusk-host-*")
            if(result EQUAL 0 OR NOT said MATCHES "interrupted; [^\n]*long.wav was not written" OR EXISTS "${WORK}/long.wav"
               OR left)
                message(FATAL_ERROR "vusk-host, sent SIG${signal} at the ${moment}, ended with ${result}: ${said} ${left}")
            endif()
        endforeach()
    endforeach()
endif()

# A render whose output goes to a pipe that nobody reads any more ends well, with its file written.
if(NOT EMULATOR)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/config"
                "XDG_DATA_HOME=${WORK}/home/data"
                sh -c "(\"$0\" render in.wav piped.wav; echo $? > piped.status) 2>&1 | true" "${HOST}"
        WORKING_DIRECTORY "${WORK}")
    file(READ "${WORK}/piped.status" status)
    if(NOT status STREQUAL "0\n" OR NOT EXISTS "${WORK}/piped.wav")
        message(FATAL_ERROR "vusk-host, its output piped to a reader that had gone, ended with ${status}")
    endif()
    file(REMOVE "${WORK}/piped.status")
endif()

# scripts/run checks the shape of its arguments before it builds anything, each failure in one line of its own.
if(NOT EMULATOR)
    set(run_cases
        "in.wav" "missing.wav out2.wav" "in.wav folder.wav" "in.wav no/such/folder/out2.wav" "--tail 1 in.wav out2.wav"
        "in.wav out2.wav --tail" "in.wav out2.wav --tail --set" "in.wav out2.wav --preset missing.vusk"
        "in.wav out2.wav --plugin missing.vst3" "in.wav out2.wav --fast")
    foreach(arguments IN LISTS run_cases)
        separate_arguments(arguments UNIX_COMMAND "${arguments}")
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" "${SOURCE}/scripts/run" ${arguments}
            WORKING_DIRECTORY "${WORK}"
            RESULT_VARIABLE result
            OUTPUT_VARIABLE out
            ERROR_VARIABLE err)
        if(result EQUAL 0 OR NOT err MATCHES "^run: [^\n]+\n$" OR NOT out STREQUAL "")
            message(FATAL_ERROR "scripts/run ${arguments} should have failed in one line, but ended with ${result}: ${out}${err}")
        endif()
    endforeach()
    if(NOT err MATCHES "--preset FILE, --set ID=VALUE, --tail SECONDS, --plugin BUNDLE")
        message(FATAL_ERROR "scripts/run should have named its options, but said: ${err}")
    endif()
endif()

file(GLOB left RELATIVE "${WORK}" "${WORK}/*tmp*" "${WORK}/.*")
if(left)
    message(FATAL_ERROR "vusk-host left ${left} behind")
endif()
