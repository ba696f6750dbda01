#pragma once
// Which of the three forms a form file is in, told from its first bytes: $FF starts the
// resource header of a binary form file, "TPF0" a bare binary stream, and a text form starts
// with `object`, `inherited` or `inline` (any case) after optional blanks and a UTF-8 byte order
// mark. Anything else is no form.

#include <string_view>

enum class TFormFileKind { fkResource, fkStream, fkText, fkNone };

TFormFileKind FormFileKindOf(std::string_view bytes);
