#pragma once
// The binary form: the stream that starts with the signature "TPF0", and the binary form file,
// which is that stream behind a 16-bit resource header (type RCDATA, the root's class name in
// upper case, memory flags, data size).
//
// The readers never read past their input and never loop: a damaged or truncated form raises
// EParserError whose message gives the byte offset and what was expected there. Objects, lists
// and collections may nest at most `MaxFormNesting` deep, so a hostile file cannot exhaust the
// stack.

#include "platform/dfm/FormTree.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int MaxFormNesting = 1000;

// What the resource header of a binary form file says besides the data size.
struct FormResourceHeader {
    std::string Name;                         // the resource name (the upper-cased class name)
    std::optional<std::uint16_t> NameOrdinal; // set instead of `Name` for a numbered resource
    std::uint16_t MemoryFlags = 0x1030;       // moveable, pure, discardable
};

// The bare stream. Bytes after the root object's end are an error.
std::unique_ptr<FormObject> ReadFormStream(std::string_view bytes);

// A binary form file: the header, then a stream of exactly the size the header gives. Only
// resources of type RCDATA are accepted; other memory flags and names are accepted and, when
// `header` is given, stored there so the file can be written back unchanged.
std::unique_ptr<FormObject> ReadFormResource(std::string_view bytes,
                                             FormResourceHeader* header = nullptr);

// Writes each value with the type it has in the tree (a vaString of more than 255 bytes as
// vaLString, an integer too wide for its type at the smallest width that holds it), so a tree
// read with the readers above writes back to exactly the bytes it was read from. Raises
// EParserError for what the format cannot hold: an empty or over-long name, a class name of 240
// characters or more, a Null inside a list, a UTF-8 string with an unpaired surrogate, a string or
// binary block of 4 GB.
std::string WriteFormStream(const FormObject& root);

// The stream behind a resource header: `header` if given, else the one the old IDEs write (the
// root's class name in upper case, flags $1030).
std::string WriteFormResource(const FormObject& root, const FormResourceHeader* header = nullptr);
