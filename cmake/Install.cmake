# What `cmake --install` and the package put where (the folders: InstallLayout.cmake). The
# libraries and the module install themselves (morvanel_library, addin/CMakeLists.txt).

set(installed_programs tyrsel morvanel_tool spellpad formview dfmconv dctbuild dctdump dctlevels
    dctindex)
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${MORVANEL_INSTALL_BIN_DIR})
# One bash completion file for every program, under each program's name, where bash-completion
# looks when the program is first completed; zsh's file names its programs itself.
foreach(program ${installed_programs})
    get_target_property(name ${program} OUTPUT_NAME)
    if(NOT name)
        set(name ${program})
    endif()
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/completion/tyrsel.bash
            DESTINATION ${MORVANEL_INSTALL_BASH_COMPLETION_DIR} RENAME ${name})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/completion/_tyrsel
        DESTINATION ${MORVANEL_INSTALL_ZSH_COMPLETION_DIR})

# The data files, by kind, from where the build puts them, looked for when installing (the
# folder's own files, not the demo's), so that a dictionary added to data/ ships with its levels
# and near-miss index without a change here.
set(data_patterns "")
foreach(extension DCT LVL NMI HLP ACL)
    list(APPEND data_patterns "\"${MORVANEL_BIN_DIR}/*.${extension}\"")
endforeach()
list(JOIN data_patterns " " data_patterns)
install(CODE "
    file(GLOB data_files LIST_DIRECTORIES false ${data_patterns})
    file(INSTALL \${data_files}
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${MORVANEL_INSTALL_LIBRARY_DIR}\")")
install(DIRECTORY ${MORVANEL_BIN_DIR}/demo/ DESTINATION ${MORVANEL_INSTALL_DEMO_DIR})

# The README with the pages it links to and the data files' licences (the copyright file that
# gathers them: Package.cmake).
file(GLOB data_licences ${CMAKE_SOURCE_DIR}/data/*-COPYRIGHT)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${data_licences}
        DESTINATION ${MORVANEL_INSTALL_DOC_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${MORVANEL_INSTALL_DOC_DIR}/docs)

include(cmake/ManualPages.cmake)
include(cmake/Package.cmake)
