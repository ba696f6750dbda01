#pragma once
// The help engine's file format, our own plain text. A topic starts with a heading line of
// '#', its number and its title; the lines up to the next heading are its text. Lines before
// the first heading, and lines starting with ';', are comments.
//
//   ; Tyrsel help
//   #100 Tyrsel Checking Expert
//   Spell Check Strings checks the words inside string literals...
//   #200 Tyrsel Options
//   ...
//
// A heading whose number does not parse is an ordinary text line. The file's contents are its
// first topic, as a help file without a contents topic of its own opened at its first.

#include "platform/app/DisplayDriver.h"

#include <optional>
#include <string>
#include <string_view>

// The topic `number` of the help text, or none.
std::optional<THelpTopic> FindHelpTopic(std::string_view text, int number);
// The help text's contents, or none for a text without topics.
std::optional<THelpTopic> FindContentsTopic(std::string_view text);
