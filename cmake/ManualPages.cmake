# A manual page for each installed program, written at build time by help2man from the
# program's --help and --version, so that a page never says other than the program.
find_program(HELP2MAN help2man REQUIRED)
set(MORVANEL_MAN_DIR ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${MORVANEL_MAN_DIR})
set(page_input ${CMAKE_SOURCE_DIR}/packaging/manual-page-input.sh)
set(tyrsel_sections ${CMAKE_SOURCE_DIR}/packaging/tyrsel.h2m)

# PAGE TARGET "SUBCOMMAND" "WHAT IT DOES" [SECTIONS]: the page PAGE.1.gz from the help of
# TARGET's program (with SUBCOMMAND when not empty) and, when given, the sections of SECTIONS.
set(manual_pages "")
function(morvanel_manual_page page target subcommand summary)
    set(include "")
    if(ARGC GREATER 4)
        set(include --include ${ARGV4})
    endif()
    set(output ${MORVANEL_MAN_DIR}/${page}.1)
    add_custom_command(
        OUTPUT ${output}.gz
        COMMAND ${HELP2MAN} --no-info --no-discard-stderr --name ${summary} ${include}
                --output ${output} "${page_input} ${page} $<TARGET_FILE:${target}> ${subcommand}"
        COMMAND gzip -9nf ${output}
        DEPENDS ${target} ${page_input} ${ARGV4}
        COMMENT "Writing the manual page ${page}(1)"
        VERBATIM)
    set(manual_pages ${manual_pages} ${output}.gz PARENT_SCOPE)
endfunction()

morvanel_manual_page(tyrsel tyrsel "" "the IDE stand-in with the spell-checking add-in"
                     ${tyrsel_sections})
morvanel_manual_page(tyrsel-check tyrsel check
                     "report the misspelt and unknown words of Pascal code" ${tyrsel_sections})
morvanel_manual_page(tyrsel-lsp tyrsel lsp
                     "language server that shows misspelt words of Pascal code in an editor"
                     ${tyrsel_sections})
morvanel_manual_page(morvanel morvanel_tool ""
                     "check words in the pipe protocol of ispell-compatible checkers")
morvanel_manual_page(spellpad spellpad "" "small terminal editor with a spell checker")
morvanel_manual_page(formview formview "" "show a form resource in the terminal")
morvanel_manual_page(dfmconv dfmconv "" "convert form files between binary and text form")
morvanel_manual_page(dctbuild dctbuild "" "build a word-graph dictionary from a word list")
morvanel_manual_page(dctdump dctdump "" "list the words of a word-graph dictionary")
morvanel_manual_page(dctlevels dctlevels "" "write the word levels file of a dictionary")
morvanel_manual_page(dctindex dctindex "" "write the near-miss index of a dictionary")
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${MORVANEL_INSTALL_MAN_DIR})
