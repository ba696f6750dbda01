#pragma once
// The text form of a form resource, the layout the old IDEs wrote:
//
//   object Form1: TForm1
//     Caption = 'Don'#39't'
//     Items.Strings = (
//       'One'
//       'Two')
//   end
//
// Text is code page 1252 bytes. The writer puts bytes 128-255 of narrow strings as they are
// between the quotes and writes every character above 127 of a wide string as `#nnn`, so the
// reader can tell the two apart: a string that holds a `#nnn` code above 127 reads back as a
// wide string (as UTF-8 when that is shorter than UTF-16), any other as a narrow one.
//
// The reader takes the text of every version of the IDE (`inherited`/`inline` headers, child
// positions, collections with item indexes, `#nnn` codes up to 65535, float suffixes, a UTF-8
// byte order mark) and raises EParserError "line N: ..." saying what it expected on text that
// does not parse. Nesting is limited to `MaxFormNesting` levels (BinaryForm.h).

#include "platform/dfm/FormTree.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

std::unique_ptr<FormObject> ReadTextForm(std::string_view text);

// Where the writer breaks a string of more than 64 characters into its chunks of at most 64:
// AtLength every 64 characters, as the old IDEs did; BetweenWords after the last blank or control
// character within them (a run of 64 without one is still broken at its length), so that a
// program that reads the text line by line, a spelling check, sees every word whole. Either text
// reads back as the same value.
enum class TChunkBreak : std::uint8_t { AtLength, BetweenWords };

// Text that stands for properties as it is: the writer puts it in place of a property's line or
// lines, from the indentation of the first to the end of the value (without its line end).
using TKeptText = std::map<const FormProperty*, std::string>;

// CR LF line ends, two blanks per level. Raises EParserError for a float that no decimal text
// can give back (NaN, infinity), so a conversion never changes a value silently.
std::string WriteTextForm(const FormObject& root, TChunkBreak breaks = TChunkBreak::AtLength,
                          const TKeptText* kept = nullptr);
