/*
 * Builds the shared clipboard on the first call, so code running during static initialisation can
 * use it too.
 */
#include "platform/classes/Clipboard.h"

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
