# morvanel_embed_resources(TARGET FUNCTION FOLDER [SHARED]): a library TARGET that holds every
# FOLDER/*.txt (but CMakeLists.txt) as an embedded resource named after the file (without
# ".txt"), and a function `void FUNCTION()` that registers them all
# (platform/resources/Resources.h). SHARED makes it one of the system's shared libraries
# (morvanel_library), else it is a static library for the program that links it. Adding a
# resource is dropping its file into the folder: the glob is checked again at every build.
function(morvanel_embed_resources target function folder)
    file(GLOB resources CONFIGURE_DEPENDS ${folder}/*.txt)
    list(FILTER resources EXCLUDE REGEX "/CMakeLists\\.txt$")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedScript.cmake)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${function} -DFOLDER=${folder}
                -P ${script}
        DEPENDS ${resources} ${script}
        COMMENT "Embedding the resources of ${folder}"
        VERBATIM)
    if("SHARED" IN_LIST ARGN)
        morvanel_library(${target} ${output})
    else()
        add_library(${target} STATIC ${output})
    endif()
    target_link_libraries(${target} PUBLIC platform)
endfunction()
