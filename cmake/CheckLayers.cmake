# cmake -DSOURCE_DIR=DIR -DLAYERS=a,b/c,... -P CheckLayers.cmake
#
# Fails when a source file of a layer includes a header of a layer later in LAYERS, the order
# of the root CMakeLists.txt, and names each such file, line and include. A file belongs to the
# longest layer its path starts with (review/window/X.h to review/window, review/X.h to review);
# an include is looked up beside the including file first, then from the source root, as the
# compiler finds it, so a relative include that reaches another layer counts too.
string(REPLACE "," ";" layers "${LAYERS}")

# The position in `layers` of the layer that `path` (relative to SOURCE_DIR) belongs to, or -1.
function(layer_of path result)
    set(best -1)
    set(bestLength 0)
    set(index 0)
    foreach(layer ${layers})
        string(LENGTH "${layer}/" length)
        string(SUBSTRING "${path}" 0 ${length} head)
        if(head STREQUAL "${layer}/" AND length GREATER bestLength)
            set(best ${index})
            set(bestLength ${length})
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${result} ${best} PARENT_SCOPE)
endfunction()

# The line of `file` on which `text` first stands.
function(line_of file text result)
    file(READ ${file} content)
    string(FIND "${content}" "${text}" offset)
    string(SUBSTRING "${content}" 0 ${offset} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR line "${count} + 1")
    set(${result} ${line} PARENT_SCOPE)
endfunction()

set(folders "")
foreach(layer ${layers})
    string(REGEX REPLACE "/.*" "" folder "${layer}")
    list(APPEND folders ${folder})
endforeach()
list(REMOVE_DUPLICATES folders)

set(sources "")
foreach(folder ${folders})
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
         ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.c)
    list(APPEND sources ${found})
endforeach()
list(LENGTH sources sourceCount)
if(sourceCount EQUAL 0)
    message(FATAL_ERROR "no sources under ${SOURCE_DIR} in the folders ${folders}")
endif()

set(problems 0)
foreach(source ${sources})
    layer_of(${source} own)
    get_filename_component(folder ${source} DIRECTORY)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
        if(EXISTS ${SOURCE_DIR}/${folder}/${header})
            file(RELATIVE_PATH header ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/${header})
        endif()
        layer_of(${header} target)
        if(target GREATER own)
            list(GET layers ${own} ownName)
            list(GET layers ${target} targetName)
            line_of(${SOURCE_DIR}/${source} "${line}" number)
            message("${source}:${number}: includes ${header}, but ${targetName} comes after "
                    "${ownName}")
            math(EXPR problems "${problems} + 1")
        endif()
    endforeach()
endforeach()
if(problems GREATER 0)
    string(REPLACE "," " " order "${LAYERS}")
    message(FATAL_ERROR "${problems} include(s) point up the layers, which are, lowest first: "
                        "${order}")
endif()
message("${sourceCount} sources of the layers: every include points down")
