#pragma once
// InputQuery: a modal form with a prompt, an edit holding `value` (all of it selected) and OK
// and Cancel buttons. OK answers true and gives back the text; Cancel, Esc or closing the window
// answers false and leaves `value` alone.

#include <string>

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
