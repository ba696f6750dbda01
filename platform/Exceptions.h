#pragma once
// The class library's exceptions. Each carries the message the user is shown.

#include <new>
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A file could not be opened for reading.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file could not be created or opened for writing.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// Reading or writing an open file failed; `ErrorCode` is the system's error number (0 if none).
class EInOutError : public Exception {
public:
    EInOutError(const std::string& message, int errorCode = 0)
        : Exception(message), ErrorCode(errorCode) {}
    int ErrorCode;
};

// A text could not be converted to a number or other value.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A form resource, binary or text, could not be read; the message says where and what.
class EParserError : public Exception {
public:
    using Exception::Exception;
};

// What the user is told of an exception that ends a piece of work: its message, and "out of
// memory" for an allocation that failed (whose own text says only std::bad_alloc).
inline std::string FailureMessage(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return "out of memory";
    return e.what();
}
