#pragma once
// Where a line of a form's text form belongs: the component path of the property whose value
// it holds, the way a person finds it in the form designer (Form1.btnOk.Caption; an item of a
// collection as Form1.ListView1.Columns[0].Caption). A report names it for a word in a form,
// since a binary form file has no lines of its own.

#include <string>
#include <string_view>
#include <vector>

// One path per line of `textForm` (split at LF, CR LF or CR), line 1 first; empty for a line
// that holds no property value (object headers, ends, collection items' own lines).
std::vector<std::string> ComponentPathsByLine(std::string_view textForm);
