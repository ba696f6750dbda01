/*
 * Defines the pointer that owns the shared manager.
 */
#include "dictionary/DictionaryManager.h"

// A manager still held at exit is destroyed then, which tries to save modified user words.
std::unique_ptr<TDictionary> DictionaryManager;
