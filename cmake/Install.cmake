# cmake --install: the plug-in into the user's VST3 folder and the factory presets into the all-users data folder,
# both for the user who installs, so that no root is needed. Where they go is decided when installing, from the
# environment of that moment.

set(vusk_presets_source "${PROJECT_SOURCE_DIR}/resources/presets")

install(CODE "set(vusk_bundle \"${VUSK_BUNDLE}\")\nset(vusk_presets_source \"${vusk_presets_source}\")")
install(CODE [[
    if(CMAKE_HOST_WIN32)
        file(TO_CMAKE_PATH "$ENV{COMMONPROGRAMFILES}/VST3" plugin_folder)
        file(TO_CMAKE_PATH "$ENV{PROGRAMDATA}" data_folder)
    else()
        set(plugin_folder "$ENV{HOME}/.vst3")
        set(data_folder "$ENV{XDG_DATA_HOME}")
        if(NOT IS_ABSOLUTE "${data_folder}")
            set(data_folder "$ENV{HOME}/.local/share")
        endif()
    endif()

    file(REMOVE_RECURSE "${plugin_folder}/Vusk.vst3")
    file(INSTALL "${vusk_bundle}" DESTINATION "${plugin_folder}" USE_SOURCE_PERMISSIONS)

    file(GLOB presets "${vusk_presets_source}/*.vusk")
    file(INSTALL ${presets} DESTINATION "${data_folder}/Movarine/Vusk/FACTORY")
]])
