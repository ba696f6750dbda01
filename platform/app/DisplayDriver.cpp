/*
 * Keeps the program's one driver pointer; returning the previous driver lets a caller put it back.
 */
#include "platform/app/DisplayDriver.h"

namespace {
TDisplayDriver* installed = nullptr;
}

TDisplayDriver* DisplayDriver() {
    return installed;
}

TDisplayDriver* SetDisplayDriver(TDisplayDriver* driver) {
    TDisplayDriver* previous = installed;
    installed = driver;
    return previous;
}
