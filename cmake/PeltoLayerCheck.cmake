# The folders of the program are layers that include one way, from the top down:
#   base < model < managers < picoc, link < report, plugin < tq5 < app
# link may include picoc, never the reverse. pelto_check_layers(<root> <result>) stores in <result> one line
# "<file>: <include>" for each include of a product file that runs up; tests may include anything.
#
# Run as a script (cmake -DPELTO_LAYER_ROOT=<root> -P PeltoLayerCheck.cmake) it prints those lines and fails when
# there is any.

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.16)
endif()

set(PELTO_LAYERS base model managers picoc link report plugin tq5 app)
set(PELTO_LAYER_RANK_base 0)
set(PELTO_LAYER_RANK_model 1)
set(PELTO_LAYER_RANK_managers 2)
set(PELTO_LAYER_RANK_picoc 3)
set(PELTO_LAYER_RANK_link 3)
set(PELTO_LAYER_RANK_report 4)
set(PELTO_LAYER_RANK_plugin 4)
set(PELTO_LAYER_RANK_tq5 5)
set(PELTO_LAYER_RANK_app 6)

function(pelto_check_layers root result)
    get_filename_component(root "${root}" ABSOLUTE)
    set(violations "")
    foreach(layer ${PELTO_LAYERS})
        file(GLOB_RECURSE files RELATIVE "${root}" "${root}/${layer}/*.h" "${root}/${layer}/*.cpp")
        list(SORT files)
        foreach(file ${files})
            file(STRINGS "${root}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
            foreach(line ${includes})
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" include "${line}")
                string(REGEX MATCH "^[^/]+" target "${include}")
                if(NOT target IN_LIST PELTO_LAYERS OR include STREQUAL target)
                    continue()
                endif()
                if(PELTO_LAYER_RANK_${target} GREATER PELTO_LAYER_RANK_${layer}
                    OR (layer STREQUAL "picoc" AND target STREQUAL "link"))
                    list(APPEND violations "${file}: ${include}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    set(${result} "${violations}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND PELTO_LAYER_ROOT)
    pelto_check_layers("${PELTO_LAYER_ROOT}" violations)
    list(LENGTH violations count)
    foreach(violation ${violations})
        message("${violation}")
    endforeach()
    if(count GREATER 0)
        message(FATAL_ERROR "${count} includes run up the layers")
    endif()
    message("the layers include one way")
endif()
