#pragma once
// The process's one dictionary manager, shared by every spell-check component and the spelling
// dialogs. Null while none exists: a component makes it with its first dictionary load and
// releases it when it closes the dictionaries.

#include "dictionary/Dictionary.h"

#include <memory>

extern std::unique_ptr<TDictionary> DictionaryManager;
