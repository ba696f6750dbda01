# Helpers shared by the folders' CMakeLists.

# morvanel_library(NAME SOURCES...): one of the system's libraries. The host program and the
# module it loads both use them, and a process must hold one copy of each (one Application, one
# Screen, one display driver, one class registry, one dictionary manager), so they are shared
# libraries in build/bin. Calls inside a library stay direct, as in a static library: nothing
# replaces its functions from outside, so the compiler may inline them
# (-fno-semantic-interposition) and the linker binds the library's calls to its own functions
# (-Bsymbolic-functions). Data is still bound the ordinary way, so a program that refers to a
# library's variable and the library itself use the same one.
function(morvanel_library name)
    add_library(${name} SHARED ${ARGN})
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
    set_target_properties(${name} PROPERTIES INSTALL_RPATH "${MORVANEL_LIBRARY_INSTALL_RPATH}")
    install(TARGETS ${name} LIBRARY DESTINATION ${MORVANEL_INSTALL_LIBRARY_DIR})
    # Every library names what it needs; clang's sanitizer runtimes are linked into the
    # programs only, so the fuzz build's libraries leave those symbols open.
    if(NOT MORVANEL_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# morvanel_test_binary(NAME LIBS...): one GoogleTest binary from every *.cpp of the calling
# folder, registered test by test with CTest. Tests run in the folder of the built programs so
# that they find the tools and data files beside them.
function(morvanel_test_binary name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        MORVANEL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        MORVANEL_BIN_DIR="${MORVANEL_BIN_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Discovery runs the binary in the programs' folder, which must exist before any program does.
    file(MAKE_DIRECTORY ${MORVANEL_BIN_DIR})
    include(GoogleTest)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${MORVANEL_BIN_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
