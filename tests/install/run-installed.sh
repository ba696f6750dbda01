# Sourced by the install tests: runs the programs of an installed copy under PREFIX as a user
# would, and fails (set -e) at the first thing that is not as it should be. Needs SCRATCH, a
# folder of the caller's that it may write in.

# Fails with the message on standard error.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs "$@", which must end with exit status $1.
expect_status() {
    local expected=$1 status=0
    shift
    "$@" || status=$?
    [ "$status" -eq "$expected" ] || fail "$* ended with $status, not $expected"
}

run_installed_copy() {
    local prefix=$1
    local bin=$prefix/bin lib=$prefix/lib/tyrsel
    # The user's own folders, so that nothing of the caller's is read or written.
    export HOME=$SCRATCH/home XDG_CONFIG_HOME=$SCRATCH/home/.config
    unset TYRSEL_WINDIR
    mkdir -p "$HOME"

    # The libraries come from the copy itself, not from the build tree it was made from.
    local loaded
    loaded=$(ldd "$bin/tyrsel" | grep -e libplatform -e libtyrsel_check)
    [ "$(grep -c " => $prefix/" <<<"$loaded")" -eq 2 ] || fail "tyrsel loads $loaded"

    # The demo: its misspellings are likely ones, so the check fails.
    local report
    report=$(expect_status 1 "$bin/tyrsel" check "$prefix/share/tyrsel/demo/DEMO.DPR")
    grep -q 'DEMO.DPR:15:25: likely misspelling "Adress"' <<<"$report" || fail "check: $report"

    # The pipe checker with the dictionary and its near-miss index beside the libraries.
    local answers
    answers=$(printf 'teh\nword\n' | "$bin/morvanel" -a)
    grep -q '^& teh [0-9]* 0: the, ' <<<"$answers" || fail "morvanel -a: $answers"
    grep -qx '\*' <<<"$answers" || fail "morvanel -a did not know 'word': $answers"

    # The host copies the installed demo and loads the module, which finds its dictionary.
    printf '%s\n' 'every question: skip' "click 'Spell check...'" \
        'click MainForm btnCheckStrings' 'answer OK' >"$SCRATCH/script.txt"
    local log
    log=$("$bin/tyrsel" --demo --headless --script "$SCRATCH/script.txt") ||
        fail "tyrsel --demo: $log"
    grep -q '^question 1 "Adress": skip$' <<<"$log" || fail "tyrsel --demo: $log"
    grep -q '^question 10 "entires": skip$' <<<"$log" || fail "tyrsel --demo: $log"

    # The manual page, as the help says.
    local page
    page=$(MANWIDTH=100 man -l "$prefix/share/man/man1/tyrsel.1.gz" 2>&1)
    grep -q -- '--demo *opens a copy of the demo project' <<<"$page" || fail "man tyrsel: $page"

    # Words added by a user who cannot write the library folder go to the configuration folder,
    # where every program then finds them.
    chmod -R a-w "$lib"
    printf '*zorblat\n#\n' | "$bin/morvanel" -a >/dev/null
    chmod -R u+w "$lib"
    [ ! -e "$lib/CUSTOM.DIC" ] || fail "the user dictionary was written into $lib"
    grep -q '^zorblat' "$XDG_CONFIG_HOME/tyrsel/CUSTOM.DIC" || fail "no zorblat in CUSTOM.DIC"
    [ -z "$(echo zorblat | "$bin/morvanel" -l)" ] || fail "morvanel -l did not find the word"
    printf "const S = 'zorblat';\n" >"$SCRATCH/Added.pas"
    report=$("$bin/tyrsel" check --as-addin "$SCRATCH/Added.pas") ||
        fail "tyrsel check did not find the added word: $report"
}
