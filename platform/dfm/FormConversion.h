#pragma once
// The converters of form resources between their binary form and their text form, over bytes,
// streams or files.
//
// A conversion reads and converts all of its source before it writes anything, so a source that
// does not convert leaves the target as it was: a file target is replaced atomically, a stream
// target gets no bytes. Failures raise EParserError (the reader's message saying where and what;
// for files prefixed with the source file's name), EFOpenError when the source cannot be opened,
// EFCreateError or EInOutError when the target cannot be written.

#include "platform/dfm/TextForm.h"

#include <iosfwd>
#include <string>
#include <string_view>

// A binary form file (with its resource header) or a bare binary stream, as text.
std::string FormResourceToText(std::string_view binary, TChunkBreak breaks = TChunkBreak::AtLength);
// A binary form as text written over `originalText`, the text form it was made from: every value
// that did not change keeps that text's layout (see WriteTextFormOver in FormWriteBack.h), so a
// text form converted to binary and back is the same file.
std::string FormResourceToTextOver(std::string_view binary, std::string_view originalText);
// A text form as a binary form file, with the resource header the old IDEs write.
std::string FormTextToResource(std::string_view text);

// A text form written back over `original`, the bytes of the form file it was made from, in that
// file's own kind. Over a binary form file or a bare stream: the same kind, with the original's
// resource header (its name follows the root's class name only when the text changed that), and
// every value whose text is unchanged encoded as it was there, so an unedited text gives back the
// original bytes; changed values are encoded by the rules, within what the version of the IDE
// that wrote the original can read (see FormWriteBack.h). Over a text form: the text as it is,
// once it has been read as a form. When `original` is empty, no form, or a binary form that does
// not read, the result is FormTextToResource(text).
std::string FormTextOver(std::string_view text, std::string_view original);

void ObjectResourceToText(std::istream& source, std::ostream& target);
void ObjectTextToResource(std::istream& source, std::ostream& target);

void ObjectResourceToText(std::string_view sourceFile, std::string_view targetFile);
void ObjectTextToResource(std::string_view sourceFile, std::string_view targetFile);

// The pair for a program that edits forms as text and writes them back in place. The text form
// of a form file of any kind: a binary form converted with its long strings broken between words
// (so that every word stands whole on one line), a text form copied as it is (once it has been
// read as a form).
void ObjectFormToText(std::string_view formFile, std::string_view textFile);
// The text file written back into `formFile` as FormTextOver does over its present contents; a
// missing `formFile` becomes a binary form file.
void ObjectTextOverForm(std::string_view textFile, std::string_view formFile);
