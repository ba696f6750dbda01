# Where an installed copy puts its files, relative to the prefix, so that a prefix can be moved.
# The module, the shared libraries and the data files keep one folder, as build/bin does: the
# module and the libraries find the dictionaries and the help file beside themselves
# (APPLICATIONPATH), and the programs in bin/ reach that folder through their run path.
set(MORVANEL_INSTALL_BIN_DIR bin)
set(MORVANEL_INSTALL_LIBRARY_DIR lib/tyrsel)
set(MORVANEL_INSTALL_DEMO_DIR share/tyrsel/demo)
set(MORVANEL_INSTALL_DOC_DIR share/doc/tyrsel)
set(MORVANEL_INSTALL_MAN_DIR share/man/man1)
set(MORVANEL_INSTALL_BASH_COMPLETION_DIR share/bash-completion/completions)
# Debian's zsh looks here for the completions of packages (and in site-functions of /usr/local).
set(MORVANEL_INSTALL_ZSH_COMPLETION_DIR share/zsh/vendor-completions)

file(RELATIVE_PATH MORVANEL_LIBRARIES_FROM_PROGRAMS /${MORVANEL_INSTALL_BIN_DIR}
     /${MORVANEL_INSTALL_LIBRARY_DIR})
# Programs find the libraries relative to themselves; the libraries and the module find each
# other beside themselves (morvanel_library, the module's own target).
set(CMAKE_INSTALL_RPATH "$ORIGIN/${MORVANEL_LIBRARIES_FROM_PROGRAMS}")
set(MORVANEL_LIBRARY_INSTALL_RPATH "$ORIGIN")
# The demo as the libraries see it in an installed copy.
file(RELATIVE_PATH MORVANEL_DEMO_FROM_LIBRARIES /${MORVANEL_INSTALL_LIBRARY_DIR}
     /${MORVANEL_INSTALL_DEMO_DIR})
