// RunWithInput FILE PROGRAM [ARGUMENT]...: runs PROGRAM with FILE as its standard input and no
// shell between, so that a timer of whole commands (bench/startup.sh) measures the program's
// start to exit and not a shell's. Linked statically and calling nothing but the system, so that
// what it adds to every command it runs is one exec.

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        static const char usage[] = "usage: RunWithInput FILE PROGRAM [ARGUMENT]...\n";
        (void)!write(STDERR_FILENO, usage, sizeof usage - 1);
        return 2;
    }
    const int input = open(argv[1], O_RDONLY | O_CLOEXEC);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0) {
        static const char wrong[] = "RunWithInput: the input file cannot be opened\n";
        (void)!write(STDERR_FILENO, wrong, sizeof wrong - 1);
        return 2;
    }
    execvp(argv[2], argv + 2);
    static const char failed[] = "RunWithInput: the program cannot be run\n";
    (void)!write(STDERR_FILENO, failed, sizeof failed - 1);
    return 127;
}
