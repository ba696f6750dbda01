# The Debian package: `cmake --build build --target deb` writes build/packages/NAME_VERSION_ARCH.deb
# from the install rules, under /usr (packaging/build-deb.sh). Its name and version are the
# project's, the ones --version shows.
set(MORVANEL_PACKAGE_NAME tyrsel)
set(MORVANEL_MAINTAINER_MAIL maintainers@users.noreply.c-seed-30ae8c1a.example)
set(MORVANEL_MAINTAINER "Morvanel maintainers <${MORVANEL_MAINTAINER_MAIL}>")
set(packaging ${CMAKE_BINARY_DIR}/packaging)

configure_file(${CMAKE_SOURCE_DIR}/packaging/control.in ${packaging}/control @ONLY)
# Debian's copyright file: ours, then the word lists' licences.
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${packaging}/copyright @ONLY)
foreach(licence ${data_licences})
    get_filename_component(name ${licence} NAME)
    file(READ ${licence} text)
    file(APPEND ${packaging}/copyright "Files: ${name}\n\n${text}\n")
endforeach()
# The changelog a Debian package carries, compressed as its policy asks.
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${packaging}/changelog @ONLY)
add_custom_command(
    OUTPUT ${packaging}/changelog.gz
    COMMAND gzip -9nkf ${packaging}/changelog
    DEPENDS ${packaging}/changelog
    VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${packaging}/changelog.gz)
install(FILES ${packaging}/copyright ${packaging}/changelog.gz
        DESTINATION ${MORVANEL_INSTALL_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION share/lintian/overrides RENAME ${MORVANEL_PACKAGE_NAME})

add_custom_target(deb
    COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/build-deb.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_BINARY_DIR}/packages
    COMMENT "Building the Debian package"
    VERBATIM)
# What it installs, as far as the targets tell (the module brings the data files).
add_dependencies(deb manual_pages package_changelog DURAZUVE tyrsel spellpad)
