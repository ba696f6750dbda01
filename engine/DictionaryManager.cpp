/*
 * Defines the one process-wide owning pointer to the dictionary manager, null at first.
 */
#include "engine/DictionaryManager.h"

std::unique_ptr<TDictionary> DictionaryManager;
