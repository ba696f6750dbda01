#pragma once
// Ends the test program when a test that could hang (a read of a named pipe, say) runs longer
// than the seconds given: the hang then fails at once, by the signal's name, far below the
// suite's timeout.

#include <unistd.h>

class TDeadline {
public:
    explicit TDeadline(unsigned seconds) { alarm(seconds); }
    ~TDeadline() { alarm(0); }
    TDeadline(const TDeadline&) = delete;
    TDeadline& operator=(const TDeadline&) = delete;
};
