#pragma once
// Writing an edited text form back over the binary form it came from.
//
// The text form does not say everything about how its binary form stored a value: an integer's
// width, whether a short string was a long string, whether a wide string was UTF-16 or UTF-8 (or
// a wide string at all, when it holds only ASCII), a flags prefix without flags. Converted back
// over its original, every value whose text did not change gets back the encoding it had there,
// so an unedited form comes back byte for byte. A changed value gets the encoding the format's
// rules give, limited to what the version of the IDE that wrote the original can read: that
// version is judged by the newest value type the original holds (a form with UTF-8 strings is
// from the newest IDEs; one with only the first twelve types and no flags prefix may be from the
// 16-bit IDE, which cannot read a long or a wide string).

#include "platform/dfm/FormTree.h"

// The newest value type that the IDE which wrote `root` can read: vaSet for a form that only holds
// the 16-bit IDE's types, vaCollection when it also holds long strings, nil, collections or a
// flags prefix, vaWString when it holds floats of the later kinds or UTF-16 strings, vaInt64 with
// 64-bit integers or inline frames, vaUTF8String with UTF-8 strings.
TValueType NewestReadableType(const FormObject& root);

// Gives `edited`, a tree read from text, the encodings of `original` wherever its text is
// unchanged: values are matched by property name, object name and position, and compared with
// what `original`'s own text reads as. Every other value gets the encoding of the format's rules
// that the version of the IDE behind `original` can read; a value that version cannot store at
// all (a string of more than 255 bytes for the 16-bit IDE, a character outside code page 1252
// before wide strings existed) raises EParserError naming the object and property.
void KeepEncodings(FormObject& edited, const FormObject& original);
