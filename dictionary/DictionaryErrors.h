#pragma once
// The exceptions of the dictionary engine. Each carries only its message.

#include "platform/Exceptions.h"

// A second dictionary manager was asked for while one exists.
class TEDictionaryInUse : public Exception {
public:
    TEDictionaryInUse() : Exception("Multiple Dictionaries not supported.") {}
};

// A .DCT file has the wrong signature or a node graph that leads outside itself.
class TEDictionaryCorrupt : public Exception {
public:
    TEDictionaryCorrupt() : Exception("Dictionary Corrupt.") {}
};

// A save of the user dictionary would destroy the file, or could not have it to itself; the file
// is left as it is. The message names the file and says why.
class TEUserDictionaryRefused : public Exception {
public:
    using Exception::Exception;
};
