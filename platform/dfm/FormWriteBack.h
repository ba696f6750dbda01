#pragma once
// Writing a form back over the form it came from: an edited text form over its binary form, and
// a binary form over the text form it was made from.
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

#include <string>
#include <string_view>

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

// The text form of `edited` written over `originalText`, the text form it was made from. The text
// form does not keep every layout a text may have (a float written with more digits than it
// needs, a string cut into other chunks), so every property whose value is unchanged keeps the
// lines it has there, and the text keeps the original's line ends (CR LF, or LF alone): a text
// form converted to binary and back comes back byte for byte. Properties are matched as
// KeepEncodings matches them; one that shares a line with another part of the original is
// written by the rules, as is everything when `originalText` does not read as a form.
std::string WriteTextFormOver(const FormObject& edited, std::string_view originalText);
