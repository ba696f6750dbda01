#!/usr/bin/env bash
# manual-page-input.sh PAGE PROGRAM [SUBCOMMAND] --help|--version: a program's help or version
# as help2man reads them for the manual page PAGE. help2man takes the synopsis from "Usage:"
# and from continuation lines that start with "or:", and the page's name from the version line;
# the programs write "usage:", align further usages under the first, and name the program
# without its subcommand.
set -euo pipefail
page=$1
option=${*: -1}
command=("${@:2:$#-2}")
if [ "$option" = --version ]; then
    "${command[@]}" --version | sed "1s/^[^ ]*/$page/"
else
    "${command[@]}" --help | sed -e '1s/^usage:/Usage:/' -e 's/^       \([a-z]\)/   or: \1/'
fi
