#pragma once
// The converters of form resources between their binary form and their text form, over bytes,
// streams or files.
//
// A conversion reads and converts all of its source before it writes anything, so a source that
// does not convert leaves the target as it was: a file target is replaced atomically, a stream
// target gets no bytes. Failures raise EParserError (the reader's message saying where and what;
// for files prefixed with the source file's name), EFOpenError when the source cannot be opened,
// EFCreateError or EInOutError when the target cannot be written.

#include <iosfwd>
#include <string>
#include <string_view>

// A binary form file (with its resource header) or a bare binary stream, as text.
std::string FormResourceToText(std::string_view binary);
// A text form as a binary form file, with the resource header the old IDEs write.
std::string FormTextToResource(std::string_view text);

void ObjectResourceToText(std::istream& source, std::ostream& target);
void ObjectTextToResource(std::istream& source, std::ostream& target);

void ObjectResourceToText(std::string_view sourceFile, std::string_view targetFile);
void ObjectTextToResource(std::string_view sourceFile, std::string_view targetFile);
